#pragma once

// VELMO_SANITIZED is defined in a build with AddressSanitizer or
// ThreadSanitizer, told apart as GCC and clang each tell them: their
// allocators stand in for the C library's, and their records of the memory a
// program writes fault in at the first write.

#if defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
#define VELMO_SANITIZED 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define VELMO_SANITIZED 1
#endif
