// The host's only shared state: the paths handed over before the page was ready to take them,
// and the paths the session opened, so that a view whose process died can get them back.
#pragma once

#include <chrono>
#include <mutex>
#include <optional>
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

    // The page reads the paths now; once done, successfully read paths join the session's list.
    void prijem_zacaty(const std::vector<std::string>& cesty);
    void prijem_skonceny(const std::vector<std::string>& cesty, bool uspesny);
    // "Clear list": the session has nothing open any more.
    void vycisti_relaciu();

    struct Obnova {
        // 1: reopen at once; 2: the view died again within a minute, reopen only on the user's word.
        int pad = 0;
        std::vector<std::string> znovu;        // the session's paths
        std::vector<std::string> nedokoncene;  // paths being read when it died, never reopened by themselves
    };
    // The page's process died: hand-overs queue again until the new page asks, and the new page
    // is told what to reopen.
    void strana_spadla(std::chrono::steady_clock::time_point kedy);
    // Taken once by the new page; empty when the view never died or it was already taken.
    std::optional<Obnova> vezmi_obnovu();

private:
    std::mutex mutex_;
    std::vector<std::string> cakajuce_;
    std::unordered_set<std::string> zaradene_;
    bool pripravene_ = false;
    std::vector<std::string> otvorene_;
    std::vector<std::vector<std::string>> rozbehnute_;
    std::optional<Obnova> obnova_;
    std::optional<std::chrono::steady_clock::time_point> posledny_pad_;
};

// The paths named by a command line, in the page's form (see cesta_pre_stranku): arguments after
// the program's own path that do not begin with "-" (after "--" every argument), made absolute
// against the given working directory, kept only when they exist.
std::vector<std::string> cesty_z_argumentov(const std::vector<std::string>& argumenty,
                                            const std::string& pracovny_priecinok);

}  // namespace qln
