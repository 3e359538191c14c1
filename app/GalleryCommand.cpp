/*
 * Builds a list of eight pictures, four gallery pages in each of two languages, and hands it to
 * PictureShots in one call. The output folder is made and checked first, so an unusable one ends
 * the command before any drawing. Status 2 means bad options, 1 a folder or picture failure.
 */
#include "app/GalleryCommand.h"

#include "app/CommandLine.h"
#include "app/ScreenCatalogue.h"
#include "app/ScreensCommand.h"

#include <algorithm>
#include <filesystem>
#include <iostream>

namespace Tidewake::App
{

int RunGalleryCommand(const std::vector<std::string>& args)
{
    const OptionReader options(args);
    const char* usage = "usage: tidewake gallery --out DIR [--assets DIR]\n";
    if (auto unknown = options.Problem({"--out", "--assets"}, {}))
    {
        std::cerr << "tidewake gallery: " << *unknown << "\n" << usage;
        return 2;
    }
    const auto out = options.Value("--out");
    if (!out || out->empty())
    {
        std::cerr << "tidewake gallery: --out DIR is required\n" << usage;
        return 2;
    }
    const std::filesystem::path outDir(*out);
    std::error_code ignored;
    std::filesystem::create_directories(outDir, ignored);
    // This test decides rather than the ignored error code: an existing folder passes, and a path
    // that names a plain file does not.
    if (!std::filesystem::is_directory(outDir))
    {
        std::cerr << "tidewake gallery: cannot create the folder " << outDir.string() << "\n";
        return 1;
    }
    std::vector<ScreenShot> shots;
    for (const char* language : {"en", "fr"})
    {
        for (const char* page : {"widgets", "texts", "list", "popup"})
        {
            std::string name = std::string("Gallery") + page;
            // Index 7 is the first letter after "Gallery", so "Gallerywidgets" becomes
            // "GalleryWidgets", the form looked up in the catalogue.
            name[7] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[7])));
            const auto& entries = ScreenCatalogue::Entries();
            const auto entry =
                std::find_if(entries.begin(), entries.end(),
                             [&](const ScreenCatalogue::Entry& e) { return e.m_Name == name; });
            // The file name keeps the page in lower case, as in gallery-widgets-en.png.
            shots.push_back(
                {language, &*entry, outDir / ("gallery-" + std::string(page) + "-" + language + ".png"), {}});
        }
    }
    return PictureShots("tidewake gallery", shots, 1080, 1920,
                        ResolveAssetsDir(options.Value("--assets").value_or("")))
               ? 0
               : 1;
}

} // namespace Tidewake::App
