#pragma once

#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/syscall.h>

#include <cerrno>
#include <cstdint>
#include <string>
#include <vector>

// Calls newer than some system headers; from number 403 on, every architecture has the same.
#ifndef __NR_openat2
#define __NR_openat2 437
#endif
#ifndef __NR_faccessat2
#define __NR_faccessat2 439
#endif
#ifndef __NR_fchmodat2
#define __NR_fchmodat2 452
#endif
#ifndef __NR_setxattrat
#define __NR_setxattrat 463
#endif
#ifndef __NR_removexattrat
#define __NR_removexattrat 466
#endif

namespace Testing {

/// A seccomp program, written so that the accumulator holds the call's number wherever a test of it begins.
/// A call that no test answers is allowed. One by another architecture's numbers, which name other calls,
/// ends the process.
class SeccompFilter {
public:
    /// Whether a filter is written for this processor; where it is not, Install refuses.
    static bool Written();

    SeccompFilter();

    /// Gives the call the action, one of SECCOMP_RET_.
    void Answer(long call, std::uint32_t action);
    /// Gives the call the action when its argument, an int, has any of the bits, and allows it otherwise.
    void AnswerWhenAny(long call, int argument, std::uint32_t bits, std::uint32_t action);
    /// Gives the call the action when its argument, taken as an unsigned int, is at least `lowest`, and
    /// allows it otherwise.
    void AnswerFrom(long call, int argument, std::uint32_t lowest, std::uint32_t action);

    /// Answers the call with the error.
    void Fail(long call, int error = EROFS) { Answer(call, SECCOMP_RET_ERRNO | error); }
    /// Answers the call with the error when its argument, an int, has any of the bits.
    void FailWith(long call, int argument, std::uint32_t bits, int error = EROFS) {
        AnswerWhenAny(call, argument, bits, SECCOMP_RET_ERRNO | error);
    }

    /// Puts the filter in force for the calling thread and the threads that it starts. Empty once it is, or
    /// else why it is not. With `listener`, it gives there the descriptor on which a supervisor hears of each
    /// call answered with SECCOMP_RET_USER_NOTIF.
    std::string Install(int* listener = nullptr);

private:
    void Load(std::uint32_t offset);
    void Jump(std::uint16_t test, std::uint32_t value, std::uint8_t ifTrue, std::uint8_t ifFalse);
    void Return(std::uint32_t action);
    /// Tests the argument with the test and the value, once the call is known to be the one.
    void AnswerIf(long call, int argument, std::uint16_t test, std::uint32_t value, std::uint32_t action);

    std::vector<sock_filter> code;
};

}  // namespace Testing
