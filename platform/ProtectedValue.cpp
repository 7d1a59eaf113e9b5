/*
 * Turns text into authenticated ciphertext that can be kept as a string, and back, with
 * libsodium's secretbox and one key file in the user's configuration folder. Both directions fetch
 * the key through loadKey, which reads the file on each call; only protectText lets it create a
 * missing one. The stored form is the marker followed by the Base64 of nonce, MAC and ciphertext
 * in that order, and unprotectText cuts it at the same offsets. A failure in either direction
 * comes back as an empty QString.
 */
#include "platform/ProtectedValue.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sodium.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/UserFolders.h"

namespace platform {

namespace {

// Stored values carry this text, so with another marker unprotectText would hand the old ones back
// as if they were plain.
const QString kMarker = QStringLiteral("ZPV1:");

// sodium_init gives 1 when the library is already started, hence >= 0. The static keeps the first
// answer, a failure included, for the life of the process.
bool sodiumReady() {
    static const bool ready = sodium_init() >= 0;
    return ready;
}

// The key, wiped when it goes out of scope.
struct Key {
    unsigned char bytes[crypto_secretbox_KEYBYTES];
    // sodium_memzero is used because a plain memset before the end of an object's life may be
    // optimized away.
    ~Key() { sodium_memzero(bytes, sizeof bytes); }
};

QString keyPath() { return configFolder() + QStringLiteral("/protect.key"); }

void complain(const QString& keyPath, const char* what) {
    std::fprintf(stderr, "Protected values: the key file %s %s\n", QFile::encodeName(keyPath).constData(), what);
}

// write may take fewer bytes than asked: if 20 of 32 go out, the next round offers the remaining
// 12.
bool writeAll(int fd, const unsigned char* p, size_t n) {
    while (n > 0) {
        const ssize_t w = ::write(fd, p, n);
        if (w < 0 && errno == EINTR) continue;
        if (w <= 0) return false;
        p += w;
        n -= static_cast<size_t>(w);
    }
    return true;
}

// Syncing a file does not cover its entry in the folder, so the folder itself is opened and
// synced.
bool syncFolder(const QString& path) {
    const int fd = ::open(QFile::encodeName(QFileInfo(path).absolutePath()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool synced = ::fsync(fd) == 0;
    ::close(fd);
    return synced;
}

// Only Missing may lead to a new key. Bad stops the caller, because a fresh key could not open
// values stored under the old one.
enum class KeyRead { Ok, Missing, Bad };

KeyRead readKey(const QString& path, Key& key) {
    const QByteArray name = QFile::encodeName(path);
    const int fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT) return KeyRead::Missing;
        complain(path, "cannot be read");
        return KeyRead::Bad;
    }
    makeOwnerOnly(path);   // a key left readable by others is taken back before it is used
    struct stat st {};
    // Checked on the open descriptor, so the file judged is the file read, even if the name is
    // changed meanwhile.
    bool ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size == static_cast<off_t>(sizeof key.bytes);
    size_t got = 0;
    while (ok && got < sizeof key.bytes) {
        const ssize_t r = ::read(fd, key.bytes + got, sizeof key.bytes - got);
        if (r < 0 && errno == EINTR) continue;
        // Zero means the file ended early, having shrunk since fstat; a partial key counts as bad.
        if (r <= 0) ok = false;
        else got += static_cast<size_t>(r);
    }
    ::close(fd);
    if (!ok) {
        complain(path, "is not a key of the right size; it is left as it is");
        return KeyRead::Bad;
    }
    return KeyRead::Ok;
}

// Writes a new key under a private temporary name and links it into place, so that nobody ever
// sees a partial key and a key another process made at the same moment is never replaced.
bool createKey(const QString& path, Key& key) {
    randombytes_buf(key.bytes, sizeof key.bytes);
    char suffix[17];
    // Two numbers of eight hex digits and the closing NUL fill the 17 bytes exactly.
    std::snprintf(suffix, sizeof suffix, "%08x%08x", randombytes_random(), randombytes_random());
    const QByteArray finalName = QFile::encodeName(path);
    const QByteArray tempName = finalName + ".new-" + suffix;
    const int fd = ::open(tempName.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) {
        complain(path, "cannot be created");
        return false;
    }
    // fchmod sets the mode whatever the umask, and fsync comes before the link so that the final
    // name cannot lead to unwritten data.
    const bool written = ::fchmod(fd, 0600) == 0 && writeAll(fd, key.bytes, sizeof key.bytes) && ::fsync(fd) == 0;
    const bool closed = ::close(fd) == 0;
    bool linked = false;
    int linkError = 0;
    if (written && closed) {
        // link fails with EEXIST if the name is taken, where rename would replace the key there.
        linked = ::link(tempName.constData(), finalName.constData()) == 0;
        // Saved at once, since unlink may change errno.
        linkError = errno;
    }
    ::unlink(tempName.constData());
    // The new name must be on disk before any value protected with the key can be.
    if (linked && syncFolder(path)) return true;
    if (linked) {
        complain(path, "cannot be put on disk");
        return false;
    }
    if (written && closed && linkError == EEXIST) {
        // Another process made the key a moment ago; a name that holds no key is said below.
        const KeyRead read = readKey(path, key);
        // readKey has put the other process's key over the one generated here, so both protect
        // with the same key.
        if (read != KeyRead::Missing) return read == KeyRead::Ok;
    }
    complain(path, "cannot be created");
    return false;
}

bool loadKey(Key& key, bool create) {
    if (!sodiumReady()) {
        std::fprintf(stderr, "Protected values: the cryptography library cannot start\n");
        return false;
    }
    const QString path = keyPath();
    switch (readKey(path, key)) {
    case KeyRead::Ok: return true;
    case KeyRead::Bad: return false;
    case KeyRead::Missing: break;
    }
    return create && createKey(path, key);
}

}  // namespace

QString protectText(const QString& clearText) {
    Key key;
    if (!loadKey(key, true)) return QString();
    QByteArray clear = clearText.toUtf8();
    // Five bytes of text make 24 + 16 + 5 = 45 bytes. Empty text still makes 40, so an empty
    // result can only mean failure.
    QByteArray box(crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES + clear.size(), Qt::Uninitialized);
    auto* nonce = reinterpret_cast<unsigned char*>(box.data());
    // A nonce must not repeat under one key; a random one also makes equal texts look different
    // when stored.
    randombytes_buf(nonce, crypto_secretbox_NONCEBYTES);
    crypto_secretbox_easy(nonce + crypto_secretbox_NONCEBYTES, reinterpret_cast<const unsigned char*>(clear.constData()),
                          static_cast<unsigned long long>(clear.size()), nonce, key.bytes);
    sodium_memzero(clear.data(), static_cast<size_t>(clear.size()));
    return kMarker + QString::fromLatin1(box.toBase64());
}

QString unprotectText(const QString& stored) {
    if (!isProtected(stored)) return stored;
    const auto decoded = QByteArray::fromBase64Encoding(stored.mid(kMarker.size()).toLatin1(),
                                                        QByteArray::AbortOnBase64DecodingErrors);
    constexpr qsizetype overhead = crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES;
    // Anything shorter has no room for nonce and MAC and would make the size of the clear buffer
    // negative; exactly 40 bytes is an empty text.
    if (!decoded || decoded.decoded.size() < overhead) return QString();
    Key key;
    if (!loadKey(key, false)) return QString();
    const auto* nonce = reinterpret_cast<const unsigned char*>(decoded.decoded.constData());
    const unsigned char* cipher = nonce + crypto_secretbox_NONCEBYTES;
    const auto cipherLen = static_cast<unsigned long long>(decoded.decoded.size() - crypto_secretbox_NONCEBYTES);
    QByteArray clear(decoded.decoded.size() - overhead, Qt::Uninitialized);
    // The MAC is verified first, so altered data or another key gives an error, not garbled text.
    if (crypto_secretbox_open_easy(reinterpret_cast<unsigned char*>(clear.data()), cipher, cipherLen, nonce, key.bytes) != 0) {
        // Said once: every secret of a replaced key fails alike, and a log full of it helps nobody.
        static bool said = false;
        if (!said) {
            said = true;
            complain(keyPath(),
                     "does not open a stored protected value; such values read as empty until they are saved again");
        }
        return QString();
    }
    const QString text = QString::fromUtf8(clear);
    sodium_memzero(clear.data(), static_cast<size_t>(clear.size()));
    return text;
}

// Tests the prefix alone; true does not promise that the value will open.
bool isProtected(const QString& stored) { return stored.startsWith(kMarker); }

}  // namespace platform
