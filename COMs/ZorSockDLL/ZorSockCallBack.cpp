/*
 * Supplies one shared do-nothing call-back object, built at the first call.
 */
#include "ZorSockCallBack.h"

ZorSockCallBack& NoCallBack() {
    static ZorSockCallBack none;
    return none;
}
