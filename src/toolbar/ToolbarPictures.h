// The icons of the toolbar's items, loaded from the application's resources and cached.
#pragma once

#include <memory>

class Picture;

// The toolbar's icon pictures, each reached through an accessor named like the picture
// it opens from the application's resources. A picture is loaded at its first request
// and then shared by every later one; a load that yields nothing (or fails) is tried
// again at the next request.
namespace Global {
std::shared_ptr<Picture> document_open_document_open();
std::shared_ptr<Picture> floppy_media_floppy_media();
std::shared_ptr<Picture> add_add_list_list();
std::shared_ptr<Picture> remove_list_remove_list();
std::shared_ptr<Picture> edit_clear_clear_edit();
std::shared_ptr<Picture> edit_find_replace_edit_find_replace();
std::shared_ptr<Picture> paste_paste_edit_edit1();
std::shared_ptr<Picture> generic_font_font_generic_x();
std::shared_ptr<Picture> search_search_system_system();
std::shared_ptr<Picture> system_shutdown_system_shutdown2();
}  // namespace Global

namespace ToolbarPictures {
// Empties every cache, so the next request of each picture loads it again (for tests).
void Forget();
}  // namespace ToolbarPictures
