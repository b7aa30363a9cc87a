/*
 * Packs the pixels of a cairo surface into a complete PNG in a string. The pixels are first copied
 * into one raw buffer of rows, which zlib compresses in a single call. Only when that has
 * succeeded are the signature and the three chunks appended in the order the format requires:
 * header, data, end.
 */
#include "graphics/PngBytes.h"

#include <cairo.h>
#include <zlib.h>

#include <cstdint>
#include <vector>

namespace
{

// PNG stores its integers with the highest byte first, whatever the machine's own order: 800 goes
// out as 00 00 03 20.
void PutUint32(std::string& out, uint32_t value)
{
    out += static_cast<char>(value >> 24);
    out += static_cast<char>(value >> 16);
    out += static_cast<char>(value >> 8);
    out += static_cast<char>(value);
}

void PutChunk(std::string& out, const char type[4], const unsigned char* data, size_t length)
{
    PutUint32(out, static_cast<uint32_t>(length));
    // The checksum covers the chunk's type and data but not its length, so it starts here, after
    // the length.
    const size_t start = out.size();
    out.append(type, 4);
    out.append(reinterpret_cast<const char*>(data), length);
    PutUint32(out, static_cast<uint32_t>(crc32(0, reinterpret_cast<const Bytef*>(out.data() + start), length + 4)));
}

} // namespace

bool PngBytes(cairo_surface_t* surface, std::string& png)
{
    png.clear();
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS ||
        cairo_surface_get_type(surface) != CAIRO_SURFACE_TYPE_IMAGE ||
        cairo_image_surface_get_format(surface) != CAIRO_FORMAT_RGB24)
        return false;
    // Drawing that cairo still holds back must reach the pixel memory before it is read.
    cairo_surface_flush(surface);
    const int width = cairo_image_surface_get_width(surface);
    const int height = cairo_image_surface_get_height(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    const unsigned char* pixels = cairo_image_surface_get_data(surface);
    if (width <= 0 || height <= 0 || !pixels)
        return false;

    // Each row: filter "none", then red, green, blue of every pixel (cairo keeps a pixel as
    // one native 32-bit word, 0x00RRGGBB). A drawing is mostly long runs of one colour, which
    // the fastest compression already packs well; the row filters only cost time here.
    const size_t rowBytes = 1 + 3 * static_cast<size_t>(width);
    std::vector<unsigned char> raw(static_cast<size_t>(height) * rowBytes);
    for (int y = 0; y < height; ++y)
    {
        unsigned char* out = raw.data() + static_cast<size_t>(y) * rowBytes;
        *out++ = 0;
        // Rows lie stride bytes apart, which can be more than four times the width.
        const auto* row = reinterpret_cast<const uint32_t*>(pixels + static_cast<size_t>(y) * stride);
        for (int x = 0; x < width; ++x)
        {
            const uint32_t pixel = row[x];
            *out++ = static_cast<unsigned char>(pixel >> 16);
            *out++ = static_cast<unsigned char>(pixel >> 8);
            *out++ = static_cast<unsigned char>(pixel);
        }
    }
    // Holds the buffer's capacity going into compress2 and the real compressed size coming out.
    uLongf packedLength = compressBound(raw.size());
    std::vector<unsigned char> packed(packedLength);
    if (compress2(packed.data(), &packedLength, raw.data(), raw.size(), Z_BEST_SPEED) != Z_OK)
        return false;

    png.assign("\x89PNG\r\n\x1a\n", 8);
    // The last three bytes stay 0: deflate compression, the standard filter method, no
    // interlacing.
    unsigned char header[13] = {};
    for (int i = 0; i < 4; ++i)
    {
        header[i] = static_cast<unsigned char>(static_cast<uint32_t>(width) >> (24 - 8 * i));
        header[4 + i] = static_cast<unsigned char>(static_cast<uint32_t>(height) >> (24 - 8 * i));
    }
    header[8] = 8; // bits per sample
    header[9] = 2; // colour type: RGB
    PutChunk(png, "IHDR", header, sizeof header);
    PutChunk(png, "IDAT", packed.data(), packedLength);
    PutChunk(png, "IEND", nullptr, 0);
    return true;
}
