#pragma once

#include <filesystem>
#include <string>

namespace hd {

/// A desktop opener of the test's making, first on the PATH while it lives. Like the real one without a program for
/// the address, it prints the address on its standard error; then it ends with `exitStatus`, after `seconds`.
class FakeOpener {
public:
    explicit FakeOpener(int exitStatus, double seconds = 0);
    ~FakeOpener();
    FakeOpener(const FakeOpener&) = delete;
    FakeOpener& operator=(const FakeOpener&) = delete;

private:
    std::filesystem::path folder_;
    std::string path_;
};

} // namespace hd
