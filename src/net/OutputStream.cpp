/*
 * Sends a block byte by byte through the subclass's single-byte write.
 */
#include "net/OutputStream.h"

void OutputStream::write(const uint8_t* buffer, int offset, int count) {
    if (buffer == nullptr || offset < 0 || count <= 0) return;
    for (int i = 0; i < count; ++i)
        write(buffer[offset + i]);
}
