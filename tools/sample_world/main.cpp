// Makes the sample world: make_sample_world <files folder> <sample source folder>.
#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <files folder> <sample folder>\n", argv[0]);
        return 2;
    }
    return 0;
}
