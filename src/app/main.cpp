#include <cstdio>

int main() {
    std::puts("Korvane Soldier");
    return 0;
}
