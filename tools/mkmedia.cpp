// Writes the game's sound and cursor files into the given directory: mkmedia <dir>.
// A file is rewritten only when its content changes, so a rebuild leaves the files and
// everything that depends on their time stamps alone.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>

#include "forms/media.h"
#include "forms/pictures.h"

namespace {

bool writeIfChanged(const std::filesystem::path& path, const std::string& content) {
    {
        std::ifstream in(path, std::ios::binary);
        if (in && std::string(std::istreambuf_iterator<char>(in), {}) == content) return true;
    }
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(content.data(), std::streamsize(content.size()));
    out.close();
    if (!out) std::cerr << "mkmedia: cannot write " << path.string() << "\n";
    return bool(out);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: mkmedia <directory>\n";
        return 2;
    }
    const std::filesystem::path dir = argv[1];
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);

    bool ok = writeIfChanged(dir / "Pop.WAV", forms::makeWav(forms::popSound()));
    ok = writeIfChanged(dir / "Terning.WAV", forms::makeWav(forms::diceRattleSound())) && ok;
    ok = writeIfChanged(dir / "Applaus.WAV", forms::makeWav(forms::applauseSound())) && ok;
    ok = writeIfChanged(dir / "FACE03.ICO", forms::makeIco(forms::sixAlikeCursorPicture())) && ok;
    return ok ? 0 : 1;
}
