// The bridge's worker threads: commands that must not hold up the window run here. Stopping waits
// for every accepted command, up to a limit, so that a command never outlives what it uses
// unnoticed and a hung one cannot keep the process alive forever.
#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>

#include <glib.h>

namespace qln {

class Pracovnici {
public:
    explicit Pracovnici(int vlakien);
    ~Pracovnici();
    Pracovnici(const Pracovnici&) = delete;
    Pracovnici& operator=(const Pracovnici&) = delete;

    // Runs the job on a worker; false (and the job dropped unrun) once stopping has begun.
    bool prijmi(std::function<void()> uloha);

    // Refuses further jobs and waits until every accepted job has ended, or the limit passed.
    // True: nothing runs any more. False: jobs still run; what they use must outlive them.
    bool zastav(std::chrono::milliseconds limit);

    // Accepted jobs that have not ended yet.
    int bezi() const;

private:
    // Shared with every job, so a job that outlives its pool still has where to report its end.
    struct Spolocne {
        std::mutex mutex;
        std::condition_variable skoncila;
        int bezi = 0;
        bool zastavene = false;
    };
    struct Uloha;
    static void vykonaj(gpointer uloha, gpointer);

    std::shared_ptr<Spolocne> spolocne_ = std::make_shared<Spolocne>();
    GThreadPool* pool_ = nullptr;
};

}  // namespace qln
