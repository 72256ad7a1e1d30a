#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

class Drawer {
public:
    std::int32_t gold = 0;
    std::int32_t silver = 0;
};

int main()
{
#ifdef _WIN32
    // The C runtime would write each line end as CR LF; the output is the same bytes everywhere.
    static_cast<void>(_setmode(_fileno(stdout), _O_BINARY));
#endif

    // A terminal would get the C library's line buffering; full buffering everywhere leaves the
    // line ends below as the only flushes, so every reader sees the same writes.
    static_cast<void>(std::setvbuf(stdout, nullptr, _IOFBF, BUFSIZ));

    Drawer filingCabinet[4];
    filingCabinet[1].gold = 10;
    filingCabinet[1].silver = 13;

    // Each line is flushed when it ends, by std::endl, so a reader sees it as soon as it is whole;
    // the empty second line has no std::endl of its own and goes out with the heading after it.
    std::cout << "Drawer 1 has gold = " << filingCabinet[1].gold
              << " and silver = " << filingCabinet[1].silver << std::endl;
    std::cout << "\nPrinting via for loop: " << std::endl;
    for (int d = 0; d < 4; ++d) {
        std::cout << "Drawer #" << d << " has gold = " << filingCabinet[d].gold
                  << " and silver = " << filingCabinet[d].silver << std::endl;
    }

    constexpr int rowCount = 2;
    constexpr int colCount = 3;
    Drawer dresser[rowCount][colCount];
    dresser[0][0].gold = 10;
    dresser[0][0].silver = 13;

    std::cout << "---------------------" << std::endl;
    std::cout << "Here are my Drawers!" << std::endl;
    std::cout << "---------------------" << std::endl;
    for (int row = 0; row < rowCount; ++row) {
        for (int col = 0; col < colCount; ++col) {
            const bool occupied = dresser[row][col].gold > 0 || dresser[row][col].silver > 0;
            std::cout << (occupied ? '$' : '-');
        }
        std::cout << std::endl;
    }

    // The first failed write leaves the stream bad and nothing is written after it,
    // so errno still holds the system's reason for perror to name.
    if (!std::cout) {
        std::perror("drawers: write error");
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
