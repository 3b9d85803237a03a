// The program of a layer's link check (cmake/Quendrith.cmake, quendrith_layers): built, never run.
int main() {
    return 0;
}
