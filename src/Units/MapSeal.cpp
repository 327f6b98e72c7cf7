/*
 * Writes and reads the sealed end of a scrambled map file: the labels together with a digest of
 * the layers, enciphered under a password. The sealed bytes are a SHA-256 digest of all that
 * follows it, then a "layers" line, then the labels as plain text. Reading undoes this in steps,
 * each with its own check: the seal line, the hex digits, the inner digest, the layers and at last
 * the labels. The map's layers must therefore be in place before either direction runs.
 */
#include "src/Units/MapSeal.h"

#include "common/addons/lib/ProcessState.h"
#include "src/Base/MapLayers.h"
#include "src/Units/PasswordCipher.h"

#include <charconv>
#include <istream>
#include <memory>
#include <ostream>
#include <sstream>

namespace pc = platform::cipher;

namespace {

constexpr std::size_t kDigestLength = 32;
constexpr std::size_t kHexPerLine = 64;
// Far above what the labels of the largest map need.
constexpr std::size_t kMaxSealLength = 4u << 20;
constexpr const char* kDamaged = "wrong map password, or the sealed labels are damaged";

bool Fail(std::string* error, const std::string& message) {
    if (error != nullptr)
        *error = message;
    return false;
}

bool Digest(const ByteBuffer& data, std::size_t offset, ByteBuffer& digest);
void WriteHex(std::ostream& out, const ByteBuffer& bytes, std::size_t perLine);

// SHA-256 of the layers as a plain version would write them, in hex.
std::string LayerDigest(const Map& map) {
    // The layer writers go through the process's rotor machine. A fresh one makes the digest
    // depend on the map alone, and the caller's machine is put back afterwards.
    RotorMachine& machine = GetProcessState().rotorMachine;
    const RotorMachine saved = machine;
    machine = RotorMachine();
    std::ostringstream layers;
    WriteTerrainLayer(layers, map);
    WriteElevationLayer(layers, map);
    for (int k = 0; k < kFeatureCount; ++k)
        WriteFeatureLayer(layers, map, k);
    machine = saved;
    const std::string text = layers.str();
    ByteBuffer digest;
    // An empty result stands for a failed hash. WriteMapSeal tests for it, and in ReadMapSeal it
    // cannot equal the word read from the seal, which is never empty.
    if (!Digest(ByteBuffer(text.begin(), text.end()), 0, digest))
        return {};
    std::ostringstream hex;
    WriteHex(hex, digest, 0);
    return hex.str();
}

// Hashes the bytes from offset to the end. offset must not exceed the size, or the subtraction
// would wrap; ReadMapSeal tests the size first for this reason.
bool Digest(const ByteBuffer& data, std::size_t offset, ByteBuffer& digest) {
    std::unique_ptr<pc::Provider> sha;
    if (pc::Provider::Open(pc::kSha256, 0, &sha) != pc::kSuccess)
        return false;
    const pc::Bytes bytes(data.data() + offset, data.size() - offset);
    return sha->Hash(bytes, &digest) == pc::kSuccess && digest.size() == kDigestLength;
}

// With perLine 0 there are no line breaks. Otherwise perLine must be even, as the column grows by
// two: 48 bytes at 64 a line give one line of 64 digits and one of 32, each with a line end.
void WriteHex(std::ostream& out, const ByteBuffer& bytes, std::size_t perLine) {
    static const char kDigits[] = "0123456789abcdef";
    std::size_t column = 0;
    for (std::uint8_t b : bytes) {
        out.put(kDigits[b >> 4]);
        out.put(kDigits[b & 15]);
        column += 2;
        if (perLine != 0 && column == perLine) {
            out.put('\n');
            column = 0;
        }
    }
    if (perLine != 0 && column != 0)
        out.put('\n');
}

int HexValue(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// An odd number of digits or a character that is not hex fails, and out may then hold the bytes
// before it. "3f" gives 3 * 16 + 15 = 63.
bool ParseHex(std::string_view text, ByteBuffer& out) {
    if (text.size() % 2 != 0)
        return false;
    out.clear();
    for (std::size_t i = 0; i < text.size(); i += 2) {
        const int hi = HexValue(text[i]);
        const int lo = HexValue(text[i + 1]);
        if (hi < 0 || lo < 0)
            return false;
        out.push_back(static_cast<std::uint8_t>(hi * 16 + lo));
    }
    return true;
}

// "seal <salt> <iv> <length>".
bool ReadSealLine(std::istream& in, ByteBuffer& salt, ByteBuffer& iv, std::size_t& length) {
    CharString line;
    line.ReadLine(in, '\n');
    if (in.fail())
        return false;
    std::istringstream words{std::string(line.View())};
    std::string keyword, saltText, ivText, lengthText, extra;
    if (!(words >> keyword >> saltText >> ivText >> lengthText) || (words >> extra) ||
        keyword != "seal")
        return false;
    // from_chars takes no sign for an unsigned value, and the test against end refuses trailing
    // characters, so "-48" and "48x" both fail. The length is bounded here, before ReadCiphertext
    // collects digits for it: 48 passes, 40 is no multiple of 16.
    const char* end = lengthText.data() + lengthText.size();
    const auto parsed = std::from_chars(lengthText.data(), end, length);
    return parsed.ec == std::errc() && parsed.ptr == end && ParseHex(saltText, salt) &&
           salt.size() == kPasswordSaltLength && ParseHex(ivText, iv) && iv.size() == 16 &&
           length > 0 && length % 16 == 0 && length <= kMaxSealLength;
}

// The ciphertext's hex digits over as many lines as they take.
bool ReadCiphertext(std::istream& in, std::size_t length, ByteBuffer& ciphertext) {
    std::string digits;
    // A length of 48 needs 96 digits, read here as lines of 64 and 32. Empty lines add nothing,
    // and a line that runs past the needed count fails the exact comparison below.
    while (digits.size() < 2 * length) {
        CharString line;
        line.ReadLine(in, '\n');
        if (in.fail())
            return false;
        digits.append(line.View());
    }
    return digits.size() == 2 * length && ParseHex(digits, ciphertext);
}

// Reads the stream to its end, so nothing but white space may follow the seal in the file.
bool OnlyBlankSpaceLeft(std::istream& in) {
    for (int c = in.get(); c != std::char_traits<char>::eof(); c = in.get()) {
        if (c != ' ' && c != '\n' && c != '\r' && c != '\t')
            return false;
    }
    return true;
}

} // namespace

bool WriteMapSeal(std::ostream& out, const Map& map, std::string_view password,
                  std::string* error) {
    const std::string layers = LayerDigest(map);
    if (layers.empty())
        return Fail(error, "cannot compute the map layers' digest");
    std::ostringstream body;
    body << "layers " << layers << '\n';
    if (!WriteMapLabels(body, map))
        return Fail(error, "cannot write the map labels");
    const std::string text = body.str();
    // The first 32 bytes are room for the digest. They are left out of the hash by the offset and
    // filled in once it is known.
    ByteBuffer plain(kDigestLength);
    plain.insert(plain.end(), text.begin(), text.end());
    ByteBuffer digest;
    if (!Digest(plain, kDigestLength, digest))
        return Fail(error, "cannot compute the map seal's digest");
    std::copy(digest.begin(), digest.end(), plain.begin());
    ByteBuffer salt, iv, ciphertext;
    // salt and iv start empty and are written to the seal line afterwards, since the reader needs
    // both to decipher.
    const CipherStatus status = EncryptWithPassword(password, plain, salt, iv, ciphertext);
    pc::SecureZero(plain);
    if (status != pc::kSuccess)
        return Fail(error,
                    "cannot encipher the map labels (status " + std::to_string(status) + ")");
    out << "seal ";
    WriteHex(out, salt, 0);
    out << ' ';
    WriteHex(out, iv, 0);
    out << ' ' << ciphertext.size() << '\n';
    WriteHex(out, ciphertext, kHexPerLine);
    return !out.fail() || Fail(error, "cannot write the map seal");
}

bool ReadMapSeal(std::istream& in, Map& map, std::string_view password, std::string* error) {
    ByteBuffer salt, iv, ciphertext;
    std::size_t length = 0;
    if (!ReadSealLine(in, salt, iv, length))
        return Fail(error, "the map's sealed labels are missing or their seal line is damaged");
    if (!ReadCiphertext(in, length, ciphertext))
        return Fail(error, "the map's sealed labels are cut short or damaged");
    if (!OnlyBlankSpaceLeft(in))
        return Fail(error, "unexpected text after the map's sealed labels");
    ByteBuffer plain;
    if (DecryptWithPassword(password, salt, ciphertext, iv, plain) != pc::kSuccess)
        return Fail(error, kDamaged);
    // Deciphering with a wrong password may still report success, so the digest inside decides.
    // Both cases share one message because they cannot be told apart.
    ByteBuffer digest;
    if (plain.size() < kDigestLength || !Digest(plain, kDigestLength, digest) ||
        !std::equal(digest.begin(), digest.end(), plain.begin()))
        return Fail(error, kDamaged);
    std::istringstream body(std::string(plain.begin() + kDigestLength, plain.end()));
    pc::SecureZero(plain);
    std::string keyword, layers;
    if (!(body >> keyword >> layers) || keyword != "layers")
        return Fail(error, "the map's sealed labels hold no check of the layers");
    // The digest is computed anew from the layers just read, so a change to them shows even when
    // the seal itself is intact.
    if (layers != LayerDigest(map))
        return Fail(error, "the map layers do not match their check: the file is damaged");
    body.ignore(1); // the line end after the check
    if (!ReadMapLabels(body, map))
        return Fail(error, "sealed map label " + std::to_string(ListCount(map.Labels()) + 1) +
                               " cannot be read");
    return true;
}
