#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

// The output goes through the C library's stdout, not iostream: iostream's start-up builds
// the locale and its facets, which would cost a statically linked program more than all of
// its writes, and carry most of the C++ runtime's locale code into it.

class Drawer {
public:
    std::int32_t gold = 0;
    std::int32_t silver = 0;
};

namespace {

// Ends a line and flushes it, so that a reader sees each line as soon as it is whole. The first
// failed write ends the run there: the C library would try its lost bytes again at the next
// flush, and at exit, so _Exit leaves stdout as it is, and errno still holds that write's reason.
[[noreturn]] void writeError()
{
    std::perror("drawers: write error");
    std::_Exit(EXIT_FAILURE);
}

void endLine()
{
    if (std::ferror(stdout) != 0 || std::fputc('\n', stdout) == EOF || std::fflush(stdout) == EOF) {
        writeError();
    }
}

} // namespace

int main()
{
#ifdef _WIN32
    // The C runtime would write each line end as CR LF; the output is the same bytes everywhere.
    // A closed stdout has no descriptor (-2), and _setmode given one would end the program
    // before its first write could report the error.
    const int out = _fileno(stdout);
    if (out >= 0) {
        static_cast<void>(_setmode(out, _O_BINARY));
    }
#endif

    // A terminal would get the C library's line buffering; full buffering everywhere leaves the
    // line ends below as the only flushes, so every reader sees the same writes.
    static_cast<void>(std::setvbuf(stdout, nullptr, _IOFBF, BUFSIZ));

    Drawer filingCabinet[4];
    filingCabinet[1].gold = 10;
    filingCabinet[1].silver = 13;

    std::printf("Drawer 1 has gold = %" PRId32 " and silver = %" PRId32, filingCabinet[1].gold,
                filingCabinet[1].silver);
    endLine();
    // The empty second line has no line end of its own: it goes out with the heading after it.
    std::printf("\nPrinting via for loop: ");
    endLine();
    for (int d = 0; d < 4; ++d) {
        std::printf("Drawer #%d has gold = %" PRId32 " and silver = %" PRId32, d, filingCabinet[d].gold,
                    filingCabinet[d].silver);
        endLine();
    }

    constexpr int rowCount = 2;
    constexpr int colCount = 3;
    Drawer dresser[rowCount][colCount];
    dresser[0][0].gold = 10;
    dresser[0][0].silver = 13;

    std::printf("---------------------");
    endLine();
    std::printf("Here are my Drawers!");
    endLine();
    std::printf("---------------------");
    endLine();
    for (int row = 0; row < rowCount; ++row) {
        for (int col = 0; col < colCount; ++col) {
            const bool occupied = dresser[row][col].gold > 0 || dresser[row][col].silver > 0;
            std::printf("%c", occupied ? '$' : '-');
        }
        endLine();
    }

    // Some file systems report a failed write only when the file is closed. stdout is the C
    // library's own stream, which no owner type could hold.
    if (std::fclose(stdout) != 0) { // NOLINT(cppcoreguidelines-owning-memory)
        writeError();
    }
    return EXIT_SUCCESS;
}
