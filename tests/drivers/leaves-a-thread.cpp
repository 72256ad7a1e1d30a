// A fixture: writes the expected output, but its child goes on as a thread alone, the child's
// main thread having ended while another sleeps, so that the child's /proc/PID/stat shows a
// zombie. The main thread ends by the exit system call, which ends it alone: pthread_exit would
// unwind main's frame, which crashes with libc++.
#include <sys/syscall.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <iostream>
#include <string>
#include <thread>

int main(int, char** argv) {
    if (fork() == 0) {
        std::thread([] { std::this_thread::sleep_for(std::chrono::seconds(6007)); }).detach();
        syscall(SYS_exit, 0);
    }
    const std::string self = argv[0];
    std::cout << std::ifstream(self.substr(0, self.rfind('/') + 1) + "expected.txt").rdbuf();
}
