#pragma once

namespace tolm {

// Whether this build runs under AddressSanitizer, which holds freed memory back for a while and
// makes the program many times slower: memory figures and long searches mean little there.
#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool underAddressSanitizer = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
inline constexpr bool underAddressSanitizer = true;
#else
inline constexpr bool underAddressSanitizer = false;
#endif
#else
inline constexpr bool underAddressSanitizer = false;
#endif

}  // namespace tolm
