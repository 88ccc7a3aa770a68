/*
 * Implements the test services and the helpers around them. RecordingSound logs open, play and
 * close per player. TempDir gives each test a uniquely named folder and removes it again.
 * FakeServices answers random draws from a queue before a fixed generator and answers message
 * boxes from a queue before their default buttons.
 */
#include "support/fake_services.h"

#include <unistd.h>
#include <algorithm>
#include <atomic>
#include <fstream>
#include <sstream>

namespace testing_support {

void RecordingSound::open(const void* player, const std::filesystem::path& file) {
    // The name is kept per player so play and close can report it; a player never opened is logged
    // with an empty name.
    files_[player] = file.filename().string();
    events.push_back({"open", files_[player]});
}
void RecordingSound::play(const void* player) { events.push_back({"play", files_[player]}); }
void RecordingSound::close(const void* player) { events.push_back({"close", files_[player]}); }

std::vector<std::string> RecordingSound::played() const {
    std::vector<std::string> out;
    for (const auto& e : events)
        if (e.command == "play") out.push_back(e.file);
    return out;
}

TempDir::TempDir(const std::filesystem::path& root) {
    // Shared by all TempDirs; with the pid it keeps names apart within one process and across
    // processes, e.g. plenta-test-4242-0, then -1.
    static std::atomic<int> counter{0};
    path_ = root / ("plenta-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    // Clears anything left under the same name by an earlier process with this pid.
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
}

TempDir::~TempDir() {
    // A TempDir built from None has an empty path and removes nothing.
    if (path_.empty()) return;
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

void TempDir::write(const std::string& name, const std::string& bytes) const {
    std::ofstream out(path_ / name, std::ios::binary);
    out << bytes;
}

std::string TempDir::read(const std::string& name) const {
    std::ifstream in(path_ / name, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

bool TempDir::exists(const std::string& name) const { return std::filesystem::exists(path_ / name); }

std::vector<std::string> entriesOf(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(folder)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

FakeServices::FakeServices() = default;

double FakeServices::random() {
    if (!randoms.empty()) {
        double r = randoms.front();
        randoms.pop_front();
        return r;
    }
    // A 64-bit linear congruential step; its top 53 bits over 2^53 give a double in [0, 1).
    state_ = state_ * 6364136223846793005ull + 1442695040888963407ull;
    return double(state_ >> 11) / double(1ull << 53);
}

platform::MsgResult FakeServices::messageBox(const platform::MessageBoxRequest& request) {
    messages.push_back(request);
    if (whileShown) whileShown(request);
    if (!answers.empty()) {
        auto a = answers.front();
        answers.pop_front();
        return a;
    }
    // A YesNo box whose default is button 2 answers No, otherwise Yes.
    if (request.buttons == platform::MsgButtons::YesNo)
        return request.defaultButton == 2 ? platform::MsgResult::No : platform::MsgResult::Yes;
    return platform::MsgResult::OK;
}

void FakeServices::queueDice(std::initializer_list<int> faces) {
    // The middle of the face's sixth: face 4 gives 3.5/6 ≈ 0.583, and Int(6 × 0.583) + 1 = 4.
    for (int f : faces) randoms.push_back((f - 1 + 0.5) / 6.0);
}

}  // namespace testing_support
