// A fuzz target without libFuzzer: every input of the given folders as it is, then a fixed number of
// mutations of each (bits flipped, bytes dropped, repeated or inserted, the tail cut, two inputs spliced),
// drawn from a fixed seed so that a failure repeats. It is the short form of scripts/fuzz that the
// sanitized build runs as a test; a crash or a sanitizer report ends the process and fails it.
//
//   <Target>Replay [--mutations N] [--seed S] FOLDER...
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace
{

using Bytes = std::vector<std::uint8_t>;

Bytes ReadFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void Run(const Bytes& input)
{
    // An empty vector's data() may be null; the target is given a valid pointer either way.
    static const std::uint8_t none = 0;
    LLVMFuzzerTestOneInput(input.empty() ? &none : input.data(), input.size());
}

Bytes Mutate(const Bytes& input, const Bytes& other, std::mt19937& random)
{
    Bytes out = input;
    auto below = [&random](std::size_t n)
    {
        return n == 0 ? 0 : std::uniform_int_distribution<std::size_t>(0, n - 1)(random);
    };
    const int edits = 1 + static_cast<int>(below(4));
    for (int edit = 0; edit < edits; ++edit)
    {
        switch (below(6))
        {
        case 0: // a bit flipped
            if (!out.empty())
            {
                out[below(out.size())] ^= static_cast<std::uint8_t>(1u << below(8));
            }
            break;
        case 1: // a run of bytes dropped
            if (!out.empty())
            {
                const std::size_t at = below(out.size());
                const std::size_t count = std::min(out.size() - at, 1 + below(16));
                out.erase(out.begin() + static_cast<std::ptrdiff_t>(at),
                          out.begin() + static_cast<std::ptrdiff_t>(at + count));
            }
            break;
        case 2: // a run of bytes repeated
            if (!out.empty())
            {
                const std::size_t at = below(out.size());
                const std::size_t count = std::min(out.size() - at, 1 + below(64));
                const Bytes run(out.begin() + static_cast<std::ptrdiff_t>(at),
                                out.begin() + static_cast<std::ptrdiff_t>(at + count));
                out.insert(out.begin() + static_cast<std::ptrdiff_t>(at), run.begin(), run.end());
            }
            break;
        case 3: // a byte that means something to a reader inserted
        {
            static const char special[] = "\0\xff{}[]\",:\\\n\r\t0-9.eE#";
            const std::uint8_t byte = static_cast<std::uint8_t>(special[below(sizeof special - 1)]);
            out.insert(out.begin() + static_cast<std::ptrdiff_t>(below(out.size() + 1)), byte);
            break;
        }
        case 4: // the tail cut
            out.resize(below(out.size() + 1));
            break;
        default: // the head of this input and the tail of another
            if (!other.empty())
            {
                out.resize(below(out.size() + 1));
                const std::size_t from = below(other.size());
                out.insert(out.end(), other.begin() + static_cast<std::ptrdiff_t>(from), other.end());
            }
            break;
        }
    }
    return out;
}

} // namespace

int main(int argc, char** argv)
{
    int mutations = 0;
    unsigned seed = 1;
    std::vector<std::filesystem::path> files;
    for (int i = 1; i < argc; ++i)
    {
        const std::string argument = argv[i];
        if ((argument == "--mutations" || argument == "--seed") && i + 1 < argc)
        {
            const long value = std::strtol(argv[++i], nullptr, 10);
            if (argument == "--mutations")
            {
                mutations = static_cast<int>(std::max(0L, value));
            }
            else
            {
                seed = static_cast<unsigned>(value);
            }
            continue;
        }
        std::error_code error;
        if (!std::filesystem::is_directory(argument, error))
        {
            std::fprintf(stderr,
                         "replay: %s is not a folder\nusage: %s [--mutations N] [--seed S] FOLDER...\n",
                         argument.c_str(), argv[0]);
            return 2;
        }
        for (const auto& entry : std::filesystem::directory_iterator(argument))
        {
            if (entry.is_regular_file())
            {
                files.push_back(entry.path());
            }
        }
    }
    if (files.empty())
    {
        std::fprintf(stderr, "replay: no inputs\nusage: %s [--mutations N] [--seed S] FOLDER...\n", argv[0]);
        return 2;
    }
    // One order on every machine, whatever the file system lists first.
    std::sort(files.begin(), files.end());
    std::mt19937 random(seed);
    Bytes previous;
    long runs = 0;
    for (const auto& file : files)
    {
        const Bytes input = ReadFile(file);
        Run(input);
        ++runs;
        for (int i = 0; i < mutations; ++i)
        {
            Run(Mutate(input, previous, random));
            ++runs;
        }
        previous = input;
    }
    std::printf("replay: %zu inputs, %ld runs, no crash\n", files.size(), runs);
    return 0;
}
