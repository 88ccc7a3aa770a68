// Writes the game's sound and cursor files into the given directory.
#include <fstream>
#include <string>
int main(int argc, char** argv) {
    std::string dir = argc > 1 ? argv[1] : ".";
    for (const char* n : {"Pop.WAV", "Terning.WAV", "Applaus.WAV", "FACE03.ICO"}) std::ofstream(dir + "/" + n);
    return 0;
}
