#include <vornalarm/vornalarm.h>

namespace {

constexpr unsigned int kLastMessage = 6;

}  // namespace

int WINAPI PA_UnInitialize() {
    return 0;
}

int WINAPI PA_SendMsg(unsigned int message, int /*param1*/, int /*param2*/) {
    return message <= kLastMessage ? 0 : 1;
}
