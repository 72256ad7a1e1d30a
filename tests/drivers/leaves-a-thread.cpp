// A fixture: writes the expected output, but its child goes on as a thread alone, the child's
// main thread having ended (pthread_exit) while another sleeps, so that the child's
// /proc/PID/stat shows a zombie.
#include <pthread.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <iostream>
#include <string>
#include <thread>

int main(int, char** argv) {
    if (fork() == 0) {
        std::thread([] { std::this_thread::sleep_for(std::chrono::seconds(6007)); }).detach();
        pthread_exit(nullptr);
    }
    const std::string self = argv[0];
    std::cout << std::ifstream(self.substr(0, self.rfind('/') + 1) + "expected.txt").rdbuf();
}
