#pragma once
// Shared pieces of the fuzz targets: a scratch folder of the process, file helpers, the
// report of a broken property, a reader of fuzz bytes, and the sample states that the
// seed corpus is written from.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace tessaro::fuzz {

// A file called `name` in a folder of this process under the system's temporary folder
// (made on first use, removed at exit).
std::string ScratchFile(const std::string& name);

void WriteBytes(const std::string& path, std::string_view bytes);
std::string ReadBytes(const std::string& path);

// Reports a broken property with what was found and aborts, so that libFuzzer keeps the
// input as a crash.
[[noreturn]] void PropertyFailed(const std::string& what);

// Takes values from the fuzz bytes one after the other; past the end everything is 0.
class ByteSource {
public:
    ByteSource(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    std::uint8_t Byte() { return pos_ < size_ ? data_[pos_++] : 0; }
    bool Bit() { return Byte() & 1; }
    // A whole number from lo to hi.
    int Int(int lo, int hi) {
        const unsigned span = static_cast<unsigned>(hi - lo) + 1;
        const unsigned v = (static_cast<unsigned>(Byte()) << 8) | Byte();
        return lo + static_cast<int>(v % span);
    }
    // A number from -limit to limit in steps of 1/64.
    double Number(double limit) {
        const int steps = static_cast<int>(limit * 64);
        return Int(-steps, steps) / 64.0;
    }
    // A text of up to maxLength bytes, any bytes.
    std::string Text(std::size_t maxLength) {
        std::string s;
        const std::size_t n = Byte() % (maxLength + 1);
        for (std::size_t i = 0; i < n && pos_ < size_; ++i) s += static_cast<char>(Byte());
        return s;
    }
    bool AtEnd() const { return pos_ >= size_; }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t pos_ = 0;
};

} // namespace tessaro::fuzz
