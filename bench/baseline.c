/* The same output in the same writes as drawers, through C's stdio: the cost floor to compare with. */
#include <stdio.h>

int main(void)
{
    int gold[4] = {0, 10, 0, 0};
    int silver[4] = {0, 13, 0, 0};

    printf("Drawer 1 has gold = %d and silver = %d\n", gold[1], silver[1]);
    fflush(stdout);
    printf("\nPrinting via for loop: \n");
    fflush(stdout);
    for (int d = 0; d < 4; ++d) {
        printf("Drawer #%d has gold = %d and silver = %d\n", d, gold[d], silver[d]);
        fflush(stdout);
    }
    const char *lines[] = {"---------------------", "Here are my Drawers!", "---------------------", "$--",
                           "---"};
    for (int i = 0; i < 5; ++i) {
        puts(lines[i]);
        fflush(stdout);
    }
    return 0;
}
