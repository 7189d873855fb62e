// A workspace whose data folder is a fresh temporary folder, for the application shell's tests.
#include "AppTestSupport.h"

#include <fstream>

namespace frustik::test {

void WriteText(const std::string& path, const std::string& text)
{
    std::ofstream(path, std::ios::binary) << text;
}

} // namespace frustik::test
