// The bridge's worker threads: commands that must not hold up the window run here. Stopping waits
// for every accepted command, up to a limit, so that a command never outlives what it uses
// unnoticed and a hung one cannot keep the process alive forever.
#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace qln {

class Pracovnici {
public:
    // Threads are started as jobs need them, up to `vlakien`.
    explicit Pracovnici(int vlakien) : najviac_(vlakien) {}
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
    // Shared with every thread, so a thread that outlives its pool still has its queue and where
    // to report a job's end.
    struct Spolocne {
        std::mutex mutex;
        std::condition_variable je_praca, skoncila;
        std::deque<std::function<void()>> fronta;
        int bezi = 0;
        int volnych = 0;
        bool zastavene = false;
        bool koniec = false;
    };
    static void slucka(std::shared_ptr<Spolocne> spolocne);

    const int najviac_;
    std::shared_ptr<Spolocne> spolocne_ = std::make_shared<Spolocne>();
    std::vector<std::thread> vlakna_;
};

}  // namespace qln
