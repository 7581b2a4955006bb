#include "pracovnici.h"

#include <cstdio>
#include <exception>

namespace qln {

struct Pracovnici::Uloha {
    std::function<void()> praca;
    std::shared_ptr<Spolocne> spolocne;
};

Pracovnici::Pracovnici(int vlakien) {
    pool_ = g_thread_pool_new(vykonaj, nullptr, vlakien, FALSE, nullptr);
}

Pracovnici::~Pracovnici() {
    if (!zastav(std::chrono::milliseconds(0))) {
        // The last job to end frees the pool itself; its shared state lives as long as the jobs.
        g_thread_pool_free(pool_, FALSE, FALSE);
        return;
    }
    g_thread_pool_free(pool_, FALSE, TRUE);
}

bool Pracovnici::prijmi(std::function<void()> praca) {
    {
        std::lock_guard zamok(spolocne_->mutex);
        if (spolocne_->zastavene) return false;
        ++spolocne_->bezi;
    }
    g_thread_pool_push(pool_, new Uloha{std::move(praca), spolocne_}, nullptr);
    return true;
}

void Pracovnici::vykonaj(gpointer data, gpointer) {
    std::unique_ptr<Uloha> uloha(static_cast<Uloha*>(data));
    try {
        uloha->praca();
    } catch (const std::exception& e) {
        // A job's own fault must not end the thread pool's thread; commands answer their errors themselves.
        std::fprintf(stderr, "quillon: úloha zlyhala: %s\n", e.what());
    }
    uloha->praca = nullptr;  // whatever the job holds goes before its end is reported
    const auto spolocne = uloha->spolocne;
    std::lock_guard zamok(spolocne->mutex);
    if (--spolocne->bezi == 0) spolocne->skoncila.notify_all();
}

bool Pracovnici::zastav(std::chrono::milliseconds limit) {
    std::unique_lock zamok(spolocne_->mutex);
    spolocne_->zastavene = true;
    return spolocne_->skoncila.wait_for(zamok, limit, [this] { return spolocne_->bezi == 0; });
}

int Pracovnici::bezi() const {
    std::lock_guard zamok(spolocne_->mutex);
    return spolocne_->bezi;
}

}  // namespace qln
