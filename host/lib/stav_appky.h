// The host's only shared state: the paths handed over before the page was ready to take them.
#pragma once

#include <mutex>
#include <string>
#include <unordered_set>
#include <vector>

namespace qln {

class StavAppky {
public:
    // Queues the paths while the page is not ready (without byte-wise duplicates) and answers
    // an empty list; once it is ready, answers the whole list to be sent as an event.
    std::vector<std::string> prijmi(const std::vector<std::string>& cesty);

    // The page takes the queue: from now on every hand-over goes straight to it.
    std::vector<std::string> cakajuce_subory();

    bool pripravene() const;

private:
    mutable std::mutex mutex_;
    std::vector<std::string> cakajuce_;
    std::unordered_set<std::string> zaradene_;
    bool pripravene_ = false;
};

// The paths named by a command line, in the page's form (see cesta_pre_stranku): arguments after
// the program's own path that do not begin with "-", made absolute against the given working
// directory, kept only when they exist.
std::vector<std::string> cesty_z_argumentov(const std::vector<std::string>& argumenty,
                                            const std::string& pracovny_priecinok);

}  // namespace qln
