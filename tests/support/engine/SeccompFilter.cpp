/*
 * Writes a seccomp program one instruction at a time into a shared list, then hands it to the
 * kernel. The constructor lays down the architecture check and loads the call's number, each rule
 * appends its test and answer, and Install closes the list. The kernel runs them in that order, so
 * the first rule to answer a call decides it.
 */
#include "support/engine/SeccompFilter.h"

#include <linux/audit.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <cstddef>
#include <cstring>

namespace Testing {
namespace {

#if defined(__x86_64__) && !defined(__ILP32__)
constexpr std::uint32_t Architecture = AUDIT_ARCH_X86_64;
#elif defined(__aarch64__) && __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
constexpr std::uint32_t Architecture = AUDIT_ARCH_AARCH64;
#else
constexpr std::uint32_t Architecture = 0;
#endif

}  // namespace

bool SeccompFilter::Written() {
    return Architecture != 0;
}

SeccompFilter::SeccompFilter() {
    Load(offsetof(seccomp_data, arch));
    // Jumps count the instructions to skip: a match skips the kill.
    Jump(BPF_JEQ, Architecture, 1, 0);
    Return(SECCOMP_RET_KILL_PROCESS);  // Another architecture's numbers name other calls.
    Load(offsetof(seccomp_data, nr));
#ifdef __X32_SYSCALL_BIT
    // So do those of the x32 calls, which share the architecture.
    Jump(BPF_JGE, __X32_SYSCALL_BIT, 0, 1);
    Return(SECCOMP_RET_KILL_PROCESS);
#endif
}

void SeccompFilter::Answer(long call, std::uint32_t action) {
    // Another call skips the return, its number still loaded for the next rule.
    Jump(BPF_JEQ, call, 0, 1);
    Return(action);
}

void SeccompFilter::AnswerWhenAny(long call, int argument, std::uint32_t bits, std::uint32_t action) {
    AnswerIf(call, argument, BPF_JSET, bits, action);
}

void SeccompFilter::AnswerFrom(long call, int argument, std::uint32_t lowest, std::uint32_t action) {
    AnswerIf(call, argument, BPF_JGE, lowest, action);
}

void SeccompFilter::AnswerIf(long call, int argument, std::uint16_t test, std::uint32_t value,
                             std::uint32_t action) {
    // Another call skips all four instructions below, so its number is never overwritten. For
    // argument 2 the load reads at 16 + 2 * 8 = 32.
    Jump(BPF_JEQ, call, 0, 4);
    // The low half of the argument, as these architectures are little-endian.
    Load(offsetof(seccomp_data, args) + argument * sizeof(std::uint64_t));
    Jump(test, value, 0, 1);
    Return(action);
    // The accumulator now holds the argument, not the number, so the program must end here; a
    // later rule for this call is never reached.
    Return(SECCOMP_RET_ALLOW);
}

std::string SeccompFilter::Install(int* listener) {
    if (!Written()) return "no filter is written for this processor";
    // Calls that matched no rule end here; the kernel rejects a program whose last instruction is
    // not a return.
    Return(SECCOMP_RET_ALLOW);
    const sock_fprog program{static_cast<unsigned short>(code.size()), code.data()};
    // Without this, the kernel refuses a filter from a process that lacks CAP_SYS_ADMIN.
    if (prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0)
        return std::string("no new privileges: ") + std::strerror(errno);
    // Only the system call can return a listener's descriptor; prctl has no such flag.
    if (listener) {
        *listener = static_cast<int>(
            syscall(SYS_seccomp, SECCOMP_SET_MODE_FILTER, SECCOMP_FILTER_FLAG_NEW_LISTENER, &program));
        if (*listener < 0)
            return std::string("the kernel refused a filter that notifies a supervisor: ") +
                   std::strerror(errno);
    } else if (prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program) != 0) {
        return std::string("the seccomp filter was refused: ") + std::strerror(errno);
    }
    return {};
}

void SeccompFilter::Load(std::uint32_t offset) {
    code.push_back(BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offset));
}

void SeccompFilter::Jump(std::uint16_t test, std::uint32_t value, std::uint8_t ifTrue, std::uint8_t ifFalse) {
    code.push_back(BPF_JUMP(BPF_JMP | test | BPF_K, value, ifTrue, ifFalse));
}

void SeccompFilter::Return(std::uint32_t action) {
    code.push_back(BPF_STMT(BPF_RET | BPF_K, action));
}

}  // namespace Testing
