#include "src/Units/DerivedKeyCache.h"

#include <algorithm>
#include <memory>

namespace pc = platform::cipher;

DerivedKeyCache::~DerivedKeyCache() {
    Clear();
}

CipherStatus DerivedKeyCache::Derive(std::string_view password, const ByteBuffer& salt,
                                     ByteBuffer& key) {
    Tag tag;
    const bool tagged = MakeTag(password, salt, tag);
    CipherStatus status = pc::kSuccess;
    if (!tagged || !Find(tag, key)) {
        // Derived outside the lock, so that threads deriving other keys never wait.
        status = DeriveKeyPbkdf2(password, salt, kPasswordIterations, key, kPasswordKeyLength);
        if (status == pc::kSuccess && tagged)
            Store(tag, key);
    }
    pc::SecureZero(tag); // on a hit too: the tag is a digest of the password
    return status;
}

void DerivedKeyCache::Clear() {
    const std::lock_guard<std::mutex> lock(mutex_);
    for (Entry& entry : entries_)
        Wipe(entry);
}

std::size_t DerivedKeyCache::Size() const {
    const std::lock_guard<std::mutex> lock(mutex_);
    return static_cast<std::size_t>(std::count_if(entries_.begin(), entries_.end(),
                                                  [](const Entry& e) { return e.used != 0; }));
}

// SHA-256 of the password's length, the password and the salt: the length
// keeps "ab" + "c" apart from "a" + "bc".
bool DerivedKeyCache::MakeTag(std::string_view password, const ByteBuffer& salt, Tag& tag) {
    ByteBuffer input(8);
    std::uint64_t length = password.size();
    for (std::uint8_t& b : input) {
        b = static_cast<std::uint8_t>(length & 0xff);
        length >>= 8;
    }
    input.insert(input.end(), password.begin(), password.end());
    input.insert(input.end(), salt.begin(), salt.end());
    std::unique_ptr<pc::Provider> sha;
    ByteBuffer digest;
    const bool ok = pc::Provider::Open(pc::kSha256, 0, &sha) == pc::kSuccess &&
                    sha->Hash(input, &digest) == pc::kSuccess && digest.size() == tag.size();
    if (ok)
        std::copy(digest.begin(), digest.end(), tag.begin());
    pc::SecureZero(input);
    pc::SecureZero(digest);
    return ok;
}

bool DerivedKeyCache::Find(const Tag& tag, ByteBuffer& key) {
    const std::lock_guard<std::mutex> lock(mutex_);
    for (Entry& entry : entries_) {
        if (entry.used != 0 && entry.tag == tag) {
            entry.used = ++clock_;
            key.assign(entry.key.begin(), entry.key.end());
            return true;
        }
    }
    return false;
}

void DerivedKeyCache::Store(const Tag& tag, const ByteBuffer& key) {
    if (key.size() != kPasswordKeyLength)
        return;
    const std::lock_guard<std::mutex> lock(mutex_);
    // Another thread may have derived the same key meanwhile; else the least
    // recently used entry (an empty one first) gives way.
    Entry* slot = &entries_[0];
    for (Entry& entry : entries_) {
        if (entry.used != 0 && entry.tag == tag) {
            slot = &entry;
            break;
        }
        if (entry.used < slot->used)
            slot = &entry;
    }
    Wipe(*slot);
    slot->tag = tag;
    std::copy(key.begin(), key.end(), slot->key.begin());
    slot->used = ++clock_;
}

void DerivedKeyCache::Wipe(Entry& entry) {
    pc::SecureZero(entry.tag);
    pc::SecureZero(entry.key);
    entry.used = 0;
}
