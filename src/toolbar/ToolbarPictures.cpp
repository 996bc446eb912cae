// The toolbar icons: see ToolbarPictures.h.
#include "toolbar/ToolbarPictures.h"

#include <QString>
#include <array>

#include "platform/drawing/Picture.h"

namespace {

// Indexes into the cache array; PictureCount must stay last, because it sizes the array.
enum PictureId {
    DocumentOpen,
    FloppyMedia,
    AddList,
    RemoveList,
    EditClear,
    EditFindReplace,
    PasteEdit,
    GenericFont,
    SearchSystem,
    SystemShutdown,
    PictureCount
};

// One slot per picture, created on first use and empty until the picture is loaded.
std::array<std::shared_ptr<Picture>, PictureCount>& caches() {
    static std::array<std::shared_ptr<Picture>, PictureCount> pictures;
    return pictures;
}

// The cached picture, or a new load of the named resource; an exception of the load
// passes on and leaves the cache empty.
std::shared_ptr<Picture> cached(PictureId id, const char* name) {
    // A reference, so the assignment below fills the slot itself.
    std::shared_ptr<Picture>& cache = caches()[id];
    // An empty slot means either never loaded or the last load gave null.
    if (cache) {
        return cache;
    }
    // If Open returns null the slot stays empty and the next call tries again; if it throws, the
    // slot is not assigned.
    cache = Picture::Open(QString::fromLatin1(name));
    return cache;
}

}  // namespace

// Only the cache's references are dropped; pictures already handed out stay alive through their
// holders' pointers.
void ToolbarPictures::Forget() {
    for (auto& cache : caches()) {
        cache.reset();
    }
}

// Each accessor passes its own id and a resource name equal to its own name.
std::shared_ptr<Picture> Global::document_open_document_open() {
    return cached(DocumentOpen, "document_open_document_open");
}

std::shared_ptr<Picture> Global::floppy_media_floppy_media() {
    return cached(FloppyMedia, "floppy_media_floppy_media");
}

std::shared_ptr<Picture> Global::add_add_list_list() {
    return cached(AddList, "add_add_list_list");
}

std::shared_ptr<Picture> Global::remove_list_remove_list() {
    return cached(RemoveList, "remove_list_remove_list");
}

std::shared_ptr<Picture> Global::edit_clear_clear_edit() {
    return cached(EditClear, "edit_clear_clear_edit");
}

std::shared_ptr<Picture> Global::edit_find_replace_edit_find_replace() {
    return cached(EditFindReplace, "edit_find_replace_edit_find_replace");
}

std::shared_ptr<Picture> Global::paste_paste_edit_edit1() {
    return cached(PasteEdit, "paste_paste_edit_edit1");
}

std::shared_ptr<Picture> Global::generic_font_font_generic_x() {
    return cached(GenericFont, "generic_font_font_generic_x");
}

std::shared_ptr<Picture> Global::search_search_system_system() {
    return cached(SearchSystem, "search_search_system_system");
}

std::shared_ptr<Picture> Global::system_shutdown_system_shutdown2() {
    return cached(SystemShutdown, "system_shutdown_system_shutdown2");
}
