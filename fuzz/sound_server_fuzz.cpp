// Reads arbitrary bytes as the sound server's answers: never a crash nor a
// read past the bytes, and the same messages (or the same refusal) whether
// the bytes come at once or cut into pieces, as a socket may deliver them.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <vector>

#include "core/shell/sound_server_protocol.h"

namespace {

using zelto::sound_server::FrameReader;
using zelto::sound_server::Message;

struct Outcome {
    std::vector<Message> messages;
    bool broken = false;
};

Outcome read_in_pieces(std::span<const std::uint8_t> bytes, std::size_t piece) {
    Outcome outcome;
    FrameReader reader;
    for (std::size_t at = 0; at < bytes.size() && !outcome.broken; at += piece) {
        outcome.broken = !reader.feed(bytes.subspan(at, std::min(piece, bytes.size() - at)));
        while (auto message = reader.next())
            outcome.messages.push_back(std::move(*message));
    }
    return outcome;
}

bool same(const Message& a, const Message& b) {
    return a.command == b.command && a.tag == b.tag && a.numbers == b.numbers;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::size_t piece = data[0] % 32 + 1;
    const std::span<const std::uint8_t> bytes(data + 1, size - 1);
    const Outcome whole = read_in_pieces(bytes, bytes.size() + 1);
    const Outcome cut = read_in_pieces(bytes, piece);
    if (whole.broken != cut.broken || whole.messages.size() != cut.messages.size()) std::abort();
    for (std::size_t i = 0; i < whole.messages.size(); ++i)
        if (!same(whole.messages[i], cut.messages[i])) std::abort();
    return 0;
}
