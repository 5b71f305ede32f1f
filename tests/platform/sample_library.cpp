extern "C" [[gnu::visibility("default")]] int Twice(int number) {
    return 2 * number;
}
