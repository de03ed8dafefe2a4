#include "base/linkwire.h"

#include <algorithm>
#include <cstdint>

#include "base/utf8.h"

namespace linkwire {

namespace {

constexpr size_t kMarkSize = sizeof(kMark);

void appendNumber(std::string& out, uint32_t v) {
    out += char(v >> 24);
    out += char(v >> 16);
    out += char(v >> 8);
    out += char(v);
}

uint32_t numberAt(std::string_view bytes, size_t at) {
    const auto b = [&](size_t k) { return uint32_t(uint8_t(bytes[at + k])); };
    return (b(0) << 24) | (b(1) << 16) | (b(2) << 8) | b(3);
}

bool isQuit(std::string_view word) {
    constexpr std::string_view kQuit = "/quit";
    return word.size() == kQuit.size() &&
           std::equal(word.begin(), word.end(), kQuit.begin(), [](char a, char b) {
               return (a >= 'A' && a <= 'Z' ? char(a - 'A' + 'a') : a) == b;
           });
}

}  // namespace

bool isWordText(std::string_view bytes) {
    for (size_t at = 0; at < bytes.size();) {
        const size_t n = utf8::sequenceAt(bytes, at);
        if (n == 0 || bytes[at] == '\0') return false;
        at += n;
    }
    return true;
}

std::string toUtf8(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    for (size_t at = 0; at < bytes.size();) {
        const size_t n = utf8::sequenceAt(bytes, at);
        if (n == 0) {
            out += "\xEF\xBF\xBD";
            ++at;
        } else {
            out.append(bytes.substr(at, n));
            at += n;
        }
    }
    return out;
}

std::vector<std::string> relayWords(std::string_view commandLine) {
    return {kDummyWord, isQuit(commandLine) ? std::string("quit") : toUtf8(commandLine)};
}

std::string encode(const std::vector<std::string>& words, const Activation& activation) {
    if (words.empty() || words.size() > size_t(kMaxWords)) return {};
    // A token the desktop made is handed on as it is; one no desktop
    // would make is not handed on at all.
    auto kept = [](const std::string& s) {
        return s.size() <= size_t(kMaxActivationBytes) && isWordText(s) ? s : std::string();
    };
    const Activation a{kept(activation.token), kept(activation.startupId)};
    std::string out(a.empty() ? kMark : kActivationMark, kMarkSize);
    appendNumber(out, uint32_t(words.size()));
    for (const std::string& w : words) {
        if (w.size() > size_t(kMaxWordBytes) || !isWordText(w)) return {};
        appendNumber(out, uint32_t(w.size()));
        out += w;
    }
    if (!a.empty()) {
        for (const std::string* field : {&a.token, &a.startupId}) {
            appendNumber(out, uint32_t(field->size()));
            out += *field;
        }
    }
    return out;
}

Decoded decode(std::string_view bytes) {
    Decoded d;
    const size_t have = bytes.size();
    // The mark is checked on what has arrived, so garbage is refused at once.
    const size_t markSeen = std::min(have, kMarkSize);
    const bool plain = bytes.substr(0, markSeen) == std::string_view(kMark, markSeen);
    const bool withActivation =
        bytes.substr(0, markSeen) == std::string_view(kActivationMark, markSeen);
    if (!plain && !withActivation) {
        d.status = Status::Invalid;
        return d;
    }
    size_t at = kMarkSize;
    if (have < at + 4) return d;
    const uint32_t count = numberAt(bytes, at);
    at += 4;
    if (count == 0 || count > uint32_t(kMaxWords)) {
        d.status = Status::Invalid;
        return d;
    }
    // Reads one length-prefixed field of at most `most` bytes into `out`;
    // false with d.status set when the message ends or breaks there.
    auto field = [&](uint32_t most, std::string& out) {
        if (have < at + 4) return false;
        const uint32_t length = numberAt(bytes, at);
        at += 4;
        if (length > most) {
            d.status = Status::Invalid;
            return false;
        }
        if (have < at + length) return false;
        const std::string_view text = bytes.substr(at, length);
        if (!isWordText(text)) {
            d.status = Status::Invalid;
            return false;
        }
        out.assign(text);
        at += length;
        return true;
    };
    std::vector<std::string> words(count);
    for (std::string& word : words)
        if (!field(uint32_t(kMaxWordBytes), word)) return d;
    // The activation fields of a message marked as holding them; a message
    // of the plain mark holds none.
    Activation activation;
    if (!plain) {
        if (!field(uint32_t(kMaxActivationBytes), activation.token) ||
            !field(uint32_t(kMaxActivationBytes), activation.startupId))
            return d;
        // A message without any activation has the plain mark: each
        // message has one form.
        if (activation.empty()) {
            d.status = Status::Invalid;
            return d;
        }
    }
    d.status = at == have ? Status::Complete : Status::Invalid;
    if (d.status == Status::Complete) {
        d.words = std::move(words);
        d.activation = std::move(activation);
    }
    return d;
}

}  // namespace linkwire
