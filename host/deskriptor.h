// An owned POSIX file descriptor and folder stream, closed on every path out of a scope.
#pragma once

#include <dirent.h>
#include <unistd.h>

namespace qln {

class Deskriptor {
public:
    explicit Deskriptor(int fd = -1) : fd_(fd) {}
    Deskriptor(const Deskriptor&) = delete;
    Deskriptor& operator=(const Deskriptor&) = delete;
    Deskriptor(Deskriptor&& ine) noexcept : fd_(ine.fd_) { ine.fd_ = -1; }
    Deskriptor& operator=(Deskriptor&& ine) noexcept {
        if (this != &ine) {
            zavri();
            fd_ = ine.fd_;
            ine.fd_ = -1;
        }
        return *this;
    }
    ~Deskriptor() { if (fd_ >= 0) ::close(fd_); }
    int fd() const { return fd_; }
    explicit operator bool() const { return fd_ >= 0; }
    // Closes now and answers close()'s own result, so that a late write error is not lost.
    int zavri() {
        const int r = fd_ >= 0 ? ::close(fd_) : 0;
        fd_ = -1;
        return r;
    }

private:
    int fd_;
};

// For std::unique_ptr<DIR, ZavriPriecinok>.
struct ZavriPriecinok {
    void operator()(DIR* d) const { if (d) closedir(d); }
};

}  // namespace qln
