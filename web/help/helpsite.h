// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The help as static pages of the site: each page of the desktop help (the
// shipped files and the pages the program writes) as a page of its own, with
// the pictures as SVG files beside it. The page's own HTML stands unchanged in
// <main>; only `<img src="picture:ID">` becomes `<img src="ID.svg">` with the
// picture's size and a text for screen readers, and links between pages
// ("id.html", "id.html#anchor") work as they are, the files lying side by side.
#include "help/helppages.h"
#include "help/helppictures.h"

#include <string>

namespace krivel {

// The file a page or a picture is written to, in the help's folder.
std::string helpPageFile(const HelpPage& page);
std::string helpPictureFile(const HelpPicture& picture);

// The page as the desktop help shows it: the generated pages from the core,
// the others from `source`, the text of the shipped file.
std::string desktopPageHtml(const HelpPage& page, const std::string& source);

// The site's page around the desktop page's HTML: lang="ru", the title, the
// help's style sheet, the way back to the calculator and the contents.
std::string sitePage(const HelpPage& page, const std::string& desktopHtml);

// The picture as an SVG document of exactly its shown part of the sheet.
std::string pictureSvg(const HelpPicture& picture);

} // namespace krivel
