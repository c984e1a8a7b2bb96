/*
 * Hashes a whole byte range with one mbedtls call, which writes the digest into the returned
 * array.
 */
#include "engine/platform/sha1.h"

#include <mbedtls/md.h>

namespace engine {

Sha1Digest Sha1(std::string_view bytes) {
    Sha1Digest digest{};
    mbedtls_md(mbedtls_md_info_from_type(MBEDTLS_MD_SHA1),
               reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), digest.data());
    return digest;
}

} // namespace engine
