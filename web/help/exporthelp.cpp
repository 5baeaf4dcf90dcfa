// SPDX-License-Identifier: GPL-3.0-or-later
// exporthelp PAGES_DIR OUT_DIR: writes the help for the site into OUT_DIR,
// one page per desktop help page (the shipped pages read from PAGES_DIR, the
// generated ones from the core) and one SVG file per picture. Run by the
// site's build under Node, its files reached through Node's file system.
#include "helpsite.h"

#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>

namespace {

bool readFile(const std::string& path, std::string& text)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    text = s.str();
    return bool(in);
}

bool writeFile(const std::string& path, const std::string& text)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    out.close();
    if (!out)
        std::cerr << "exporthelp: cannot write " << path << '\n';
    return bool(out);
}

} // namespace

int main(int argc, char** argv)
{
    using namespace krivel;
    if (argc != 3) {
        std::cerr << "usage: exporthelp PAGES_DIR OUT_DIR\n";
        return 2;
    }
    const std::string pages = argv[1], out = argv[2];
    bool ok = true;
    for (const HelpPage& page : helpPages()) {
        std::string source;
        const std::string generated = desktopPageHtml(page, "");
        if (generated.empty() && !readFile(pages + "/" + helpPageFile(page), source)) {
            std::cerr << "exporthelp: no page " << pages << "/" << helpPageFile(page) << '\n';
            ok = false;
            continue;
        }
        ok &= writeFile(out + "/" + helpPageFile(page),
                        sitePage(page, generated.empty() ? source : generated));
    }
    for (const HelpPicture& picture : helpPictures())
        ok &= writeFile(out + "/" + helpPictureFile(picture), pictureSvg(picture));
    return ok ? 0 : 1;
}
