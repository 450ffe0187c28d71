/*
 * Seals values into the engine's store and opens them again. A write appends the value's hash,
 * enciphers both, encodes the result as Base64 and stores it under a hashed key; a read goes back
 * the same way and drops the value if the hash does not match. Both directions use the key
 * material in `m_derived`, computed once from the settings and not changed afterwards. When it is
 * null, reads find nothing and the setters and deletions are refused, so `m_derived` has to be
 * tested before an entry key is built.
 */
#include "core/SecurityPrefs.h"

#include <algorithm>
#include <charconv>
#include <memory>

#include <openssl/evp.h>

#include "core/Base64.h"
#include "core/NumberHelper.h"
#include "engine/Log.h"
#include "engine/Prefs.h"

namespace _DrovikModules {

namespace {

// Part of the stored format: another count gives other keys, and existing entries would no longer
// be found or deciphered.
constexpr int32_t DERIVATION_ITERATIONS = 1000;

using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

std::vector<uint8_t> BytesOf(const std::string& text) { return {text.begin(), text.end()}; }

std::string TextOf(const std::vector<uint8_t>& bytes) { return {bytes.begin(), bytes.end()}; }

// Whole-text parse; anything left over or out of range answers none.
template <class N>
std::optional<N> ParseInteger(const std::string& text) {
    N value{};
    const char* end = text.data() + text.size();
    // `from_chars` ignores the locale and takes neither leading spaces nor a plus sign. "12a"
    // stops early at the "a", and "99999999999" is out of range for 32 bits, so both answer none.
    auto [stop, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc() || stop != end || text.empty()) return std::nullopt;
    return value;
}

std::string FormatFloat(float value) {
    char buffer[32];
    // Writes the shortest text that parses back to the same float, whatever the locale: 0.1f gives
    // "0.1". That form fits well within 32 characters.
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, end);
}

}  // namespace

SecurityPrefs::SecurityPrefs(engine::Prefs& store) : m_store(store), m_derived(DefaultDerived()) {}

SecurityPrefs::SecurityPrefs(engine::Prefs& store, const std::optional<SecureStoreSettings>& settings)
    : m_store(store), m_derived(Derive(settings)) {}

// Answers null without settings or when the cipher derivation fails, and null is what marks the
// whole store unusable.
std::shared_ptr<const SecurityPrefs::Derived> SecurityPrefs::Derive(const std::optional<SecureStoreSettings>& settings) {
    if (!settings) return nullptr;
    std::vector<uint8_t> salt(settings->salt.begin(), settings->salt.end());
    auto derived = std::make_shared<Derived>();
    derived->_saltForKey = Drovik::Base64::Encode(
        DeriveBytes(settings->keyHashPassPhrase, salt, DERIVATION_ITERATIONS, blockSize / 8));
    // Key and vector are consecutive parts of one output stream.
    auto stream = DeriveBytes(settings->cipherPassPhrase, salt, DERIVATION_ITERATIONS, (keySize + blockSize) / 8);
    if (stream.empty()) return nullptr;
    // The stream is (256 + 128) / 8 = 48 bytes long: bytes 0 to 31 become the key and bytes 32 to
    // 47 the vector.
    std::copy_n(stream.begin(), derived->_keys.size(), derived->_keys.begin());
    std::copy_n(stream.begin() + derived->_keys.size(), derived->_iv.size(), derived->_iv.begin());
    return derived;
}

std::shared_ptr<const SecurityPrefs::Derived> SecurityPrefs::DefaultDerived() {
    // Shared by each store built with the default settings, so the slow derivation runs once; a
    // null result is kept as well.
    static const std::shared_ptr<const Derived> s_derived = Derive(SecureStoreSettings::Default());
    return s_derived;
}

// The 16 digest bytes give 32 characters, and `_hashLen` and the key test in `CountEntries` both
// rely on that length.
std::string SecurityPrefs::MakeHash(const std::string& original) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    EVP_Digest(original.data(), original.size(), digest, &length, EVP_md5(), nullptr);
    static constexpr char HEX[] = "0123456789abcdef";
    std::string text;
    text.reserve(2 * length);
    for (unsigned int i = 0; i < length; ++i) {
        text.push_back(HEX[digest[i] >> 4]);
        text.push_back(HEX[digest[i] & 0x0f]);
    }
    return text;
}

std::vector<uint8_t> SecurityPrefs::DeriveBytes(const std::string& passPhrase, const std::vector<uint8_t>& salt,
                                                int32_t iterations, size_t length) {
    std::vector<uint8_t> out(length);
    int ok = PKCS5_PBKDF2_HMAC(passPhrase.data(), static_cast<int>(passPhrase.size()), salt.data(),
                               static_cast<int>(salt.size()), iterations, EVP_sha1(), static_cast<int>(length),
                               out.data());
    // An empty result stands for failure, which `Derive` tests before it copies from the stream.
    if (ok != 1) out.clear();
    return out;
}

std::vector<uint8_t> SecurityPrefs::Encrypt(const std::vector<uint8_t>& bytesToBeEncrypted) const {
    return Cipher(bytesToBeEncrypted, true);
}

std::vector<uint8_t> SecurityPrefs::Decrypt(const std::vector<uint8_t>& bytesToBeDecrypted) const {
    return Cipher(bytesToBeDecrypted, false);
}

// Runs both directions, because OpenSSL's `EVP_Cipher` calls take the direction as a flag. Failure
// and unusable settings both give an empty result.
std::vector<uint8_t> SecurityPrefs::Cipher(const std::vector<uint8_t>& input, bool encrypt) const {
    if (!m_derived) return {};
    CipherContext ctx(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    // Padding adds 1 to 16 bytes when enciphering, so one extra block is always enough: 32 bytes
    // of input become 48.
    std::vector<uint8_t> out(input.size() + blockSize / 8);
    int written = 0, last = 0;
    // When decrypting, a wrong length or padding fails the final step: the value reads as empty.
    if (!ctx ||
        EVP_CipherInit_ex(ctx.get(), EVP_aes_256_cbc(), nullptr, m_derived->_keys.data(), m_derived->_iv.data(),
                          encrypt ? 1 : 0) != 1 ||
        EVP_CipherUpdate(ctx.get(), out.data(), &written, input.data(), static_cast<int>(input.size())) != 1 ||
        EVP_CipherFinal_ex(ctx.get(), out.data() + written, &last) != 1)
        return {};
    // Cuts the buffer to the bytes really produced; the unused tail would otherwise count as part
    // of the value.
    out.resize(static_cast<size_t>(written + last));
    return out;
}

std::string SecurityPrefs::Encrypt(const std::string& input) const {
    return Drovik::Base64::Encode(Encrypt(BytesOf(input)));
}

std::string SecurityPrefs::Decrypt(const std::string& input) const {
    auto bytes = Drovik::Base64::Decode(input);
    // An empty optional means the text was not Base64. The empty string returned for it is too
    // short to pass `Unseal`.
    return bytes ? TextOf(Decrypt(*bytes)) : std::string();
}

// Dereferences `m_derived`, so each caller must first make sure it is set, through `RefuseWrite`,
// `HasEntry` or a direct test.
std::string SecurityPrefs::EntryKey(const std::string& key) const { return MakeHash(key + m_derived->_saltForKey); }

// True tells the caller to return without touching the store.
bool SecurityPrefs::RefuseWrite() const {
    if (m_derived) return false;
    if (!m_reportedRefusal)
        engine::Log::Error("SecurityPrefs: no usable secure-store settings, secure writes are refused");
    m_reportedRefusal = true;
    return true;
}

void SecurityPrefs::SetSecurityValue(const std::string& key, const std::string& value) {
    if (RefuseWrite()) return;
    // For the value "5" the plain text is 1 + 32 = 33 characters, which pads to 48 cipher bytes
    // and makes 64 characters of Base64.
    m_store.SetString(EntryKey(key), Encrypt(value + MakeHash(value)));
}

bool SecurityPrefs::Unseal(const std::string& stored, std::string& value) const {
    std::string plain = Decrypt(stored);
    // Text that failed to decipher arrives empty and stops here, before the subtraction below
    // could wrap around. Exactly 32 characters is valid and means an empty value.
    if (plain.size() < static_cast<size_t>(_hashLen)) return false;
    // `value` is overwritten before the hash is compared, so callers may use it only when the
    // answer is true.
    value = plain.substr(0, plain.size() - _hashLen);
    return MakeHash(value) == plain.substr(plain.size() - _hashLen);
}

std::string SecurityPrefs::GetSecurityValue(const std::string& key) const {
    if (!m_derived) return {};
    std::string stored = m_store.GetString(EntryKey(key), "");
    std::string value;
    if (stored.empty() || !Unseal(stored, value)) return {};
    return value;
}

bool SecurityPrefs::IsDamaged(const std::string& key) const {
    // Without this test an absent key would read as empty text, fail `Unseal` and be taken for
    // damaged.
    if (!HasEntry(key)) return false;
    std::string value;
    return !Unseal(m_store.GetString(EntryKey(key), ""), value);
}

void SecurityPrefs::SetString(const std::string& key, const std::string& value) { SetSecurityValue(key, value); }

void SecurityPrefs::SetInt(const std::string& key, int32_t value) { SetSecurityValue(key, std::to_string(value)); }

void SecurityPrefs::SetLong(const std::string& key, int64_t value) { SetSecurityValue(key, std::to_string(value)); }

void SecurityPrefs::SetFloat(const std::string& key, float value) { SetSecurityValue(key, FormatFloat(value)); }

std::string SecurityPrefs::GetString(const std::string& key, const std::string& defaultValue) const {
    std::string value = GetSecurityValue(key);
    // Absent, damaged and stored empty texts all look the same here, so saving "" reads back as
    // the default.
    return value.empty() ? defaultValue : value;
}

int32_t SecurityPrefs::GetInt(const std::string& key, int32_t defaultValue) const {
    // An empty text does not parse, so absent and damaged entries take the default too. So does a
    // stored "1.5", because the parse stops at the point.
    return ParseInteger<int32_t>(GetSecurityValue(key)).value_or(defaultValue);
}

int64_t SecurityPrefs::GetLong(const std::string& key, int64_t defaultValue) const {
    return ParseInteger<int64_t>(GetSecurityValue(key)).value_or(defaultValue);
}

float SecurityPrefs::GetFloat(const std::string& key, float defaultValue) const {
    // A comma or a point: stored floats may come from a build that wrote a decimal comma.
    float value = 0.0f;
    return Drovik::NumberHelper::TryParseFloat(GetSecurityValue(key), value) ? value : defaultValue;
}

bool SecurityPrefs::HasKey(const std::string& key) const { return !GetSecurityValue(key).empty(); }

// The null test comes first because `EntryKey` needs `m_derived`.
bool SecurityPrefs::HasEntry(const std::string& key) const { return m_derived && m_store.HasKey(EntryKey(key)); }

std::string SecurityPrefs::BackUp(const std::string& key) {
    if (!HasEntry(key)) return {};
    const std::string backup = key + BACKUP_SUFFIX;
    // The copy is still enciphered, so `Unseal` can open it later with the settings it was written
    // with. For the key "player" it goes to "player.backup".
    m_store.SetString(backup, m_store.GetString(EntryKey(key), ""));
    return backup;
}

SecurityPrefs::EntryCount SecurityPrefs::CountEntries() const {
    EntryCount count;
    if (!m_derived) return count;
    // Secure entries are those under a hash; plain ones (the plain store, backups) are not.
    auto isHash = [](const std::string& k) {
        return k.size() == 2 * 16 && std::all_of(k.begin(), k.end(), [](char c) {
                   return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
               });
    };
    for (const std::string& key : m_store.Keys()) {
        if (!isHash(key)) continue;
        std::string value;
        // The listed key is already the hash, so it is used directly; passing it through
        // `EntryKey` would hash it a second time and miss the entry.
        if (Unseal(m_store.GetString(key, ""), value)) ++count.readable;
        else ++count.unreadable;
    }
    return count;
}

void SecurityPrefs::DeleteKey(const std::string& key) {
    if (RefuseWrite()) return;
    m_store.DeleteKey(EntryKey(key));
}

void SecurityPrefs::DeleteAll() {
    // Refused without usable settings even though no key is needed, so entries that cannot be read
    // now are not wiped.
    if (RefuseWrite()) return;
    m_store.DeleteAll();
}

// Not held back by `RefuseWrite`, since the same store also carries plain entries.
void SecurityPrefs::Save() { m_store.Save(); }

}  // namespace _DrovikModules
