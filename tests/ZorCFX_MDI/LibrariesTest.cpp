#include <gtest/gtest.h>

#include <link.h>

#include <QFileInfo>
#include <QStringList>

namespace {

int addLoaded(dl_phdr_info* info, size_t, void* names) {
    if (info->dlpi_name && *info->dlpi_name)
        static_cast<QStringList*>(names)->append(QFileInfo(QString::fromLocal8Bit(info->dlpi_name)).fileName());
    return 0;
}

}  // namespace

// The administration program carries only what it shows: the messenger engine, the server link and the ICQ
// bridge stay out of its process. This test program links what the program links.
TEST(AdminLibraries, TheEngineTheServerLinkAndTheIcqBridgeAreNotLoaded) {
    QStringList loaded;
    dl_iterate_phdr(addLoaded, &loaded);
    ASSERT_TRUE(loaded.contains("libZorCfxCtl.so")) << loaded.join(' ').toStdString();
    for (const char* library : {"libZorXQEN.so", "libZorSockKLD.so", "libOmbrixDLL.so", "libZorICQ20.so"})
        EXPECT_FALSE(loaded.contains(library)) << library;
}
