#include "frmMDI.h"

bool frmMDI::UploadFile(const QString& localPath) {
    (void)localPath;
    return false;
}
