#include "util/ZipLibrary.h"

#include <zip.h>

#include <mutex>

void PrepareZipLibrary()
{
    static std::once_flag prepared;
    std::call_once(prepared, [] {
        // An empty buffer makes an empty archive or fails to open; either way the statics are filled first.
        zip_error_t error;
        zip_error_init(&error);
        if (zip_source_t* source = zip_source_buffer_create(nullptr, 0, 0, &error)) {
            if (zip_t* archive = zip_open_from_source(source, ZIP_RDONLY, &error))
                zip_discard(archive);
            else
                zip_source_free(source);
        }
        zip_error_fini(&error);
    });
}
