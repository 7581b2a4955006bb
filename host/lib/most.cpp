#include "most.h"

#include <cstdio>
#include <memory>

#include <unistd.h>

#include "base64.h"
#include "json_text.h"
#include "zaklad/glib_ptr.h"

namespace qln {
namespace {

constexpr const char* KANAL = "qln";
// Dialogs hold a worker while they wait for the user, so there are more workers than cores.
constexpr int PRACOVNIKOV = 16;

}  // namespace

// An answer ready to send: JSON text, or the Base64 text of an answer of bytes.
struct Most::Odpoved {
    Alebo<std::string> text;
    bool bajty = false;

    // Sent as text and parsed in the page: an object handed over as a value loses its member order.
    // Bytes go without JSON around them: the reply carries no ArrayBuffer (one arrives as an
    // empty object), so they go as one Base64 text that the page decodes at once.
    static Odpoved z(const Vysledok& vysledok) {
        if (!vysledok) return {Alebo<std::string>::zle(vysledok.chyba)};
        if (!vysledok->is_binary()) return {Alebo<std::string>::ok(json_text(*vysledok))};
        const auto& b = vysledok->get_binary();
        return {Alebo<std::string>::ok(base64_zakoduj(std::string_view(reinterpret_cast<const char*>(b.data()), b.size()))), true};
    }
};

struct Most::Uloha {
    const Prikaz* prikaz = nullptr;
    Json argumenty;
    GPtr<WebKitScriptMessageReply, webkit_script_message_reply_unref> odpoved;
    GObjPtr<JSCContext> kontext;
    Odpoved pripravena;
};

std::string Most::skript() {
    return R"JS((() => {
  'use strict';
  if (window.__HOST__) return;
  const kanal = window.webkit.messageHandlers.qln;
  const posluchaci = new Map();
  const text = (e) => (e && typeof e === 'object' && 'message' in e) ? String(e.message) : String(e);
  const invoke = (prikaz, argumenty) =>
    kanal.postMessage({ prikaz: String(prikaz), argumenty: argumenty === undefined ? null : argumenty })
      .then((v) => (typeof v === 'string' ? JSON.parse(v) : v), (e) => { throw text(e); });
  const listen = (nazov, spracuj) => {
    let zoznam = posluchaci.get(nazov);
    if (!zoznam) { zoznam = new Set(); posluchaci.set(nazov, zoznam); }
    zoznam.add(spracuj);
    return Promise.resolve(() => { zoznam.delete(spracuj); });
  };
  const udalost = (nazov, payload) => {
    for (const spracuj of [...(posluchaci.get(nazov) || [])]) {
      try { spracuj({ event: nazov, payload }); } catch (e) { console.error(e); }
    }
  };
  const pevne = { writable: false, configurable: false, enumerable: false };
  Object.defineProperty(window, '__HOST__', { ...pevne, value: Object.freeze({
    core: Object.freeze({ invoke }), event: Object.freeze({ listen }) }) });
  Object.defineProperty(window, '__HOST_UDALOST__', { ...pevne, value: udalost });
})();)JS";
}

Most::Most(WebKitUserContentManager* spravca, const TabulkaPrikazov& tabulka, Prostredie prostredie)
    : tabulka_(tabulka), prostredie_(prostredie), pracovnici_(PRACOVNIKOV) {
    GPtr<WebKitUserScript, webkit_user_script_unref> skript_mosta(webkit_user_script_new(
        skript().c_str(), WEBKIT_USER_CONTENT_INJECT_TOP_FRAME, WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START,
        nullptr, nullptr));
    webkit_user_content_manager_add_script(spravca, skript_mosta.get());
    webkit_user_content_manager_register_script_message_handler_with_reply(spravca, KANAL, nullptr);
    g_signal_connect(spravca, "script-message-with-reply-received::qln", G_CALLBACK(prijata_sprava), this);
}

Most::~Most() { zastav(); }

void Most::zastav() {
    if (zastaveny_) return;
    zastaveny_ = true;
    if (pracovnici_.zastav(LIMIT_ZASTAVENIA)) return;
    std::fprintf(stderr, "quillon: %d príkaz(y) stále bežia ani %lld s po zatvorení okna, končím bez nich\n",
                 pracovnici_.bezi(), static_cast<long long>(LIMIT_ZASTAVENIA.count() / 1000));
    std::fflush(nullptr);
    ::_exit(0);
}

void Most::odpovedz(Uloha& uloha, const Odpoved& odpoved) {
    const auto& text = odpoved.text;
    if (!text) {
        webkit_script_message_reply_return_error_message(uloha.odpoved.get(), text.chyba.c_str());
        return;
    }
    // From bytes: the text of a batch of read files is megabytes of ASCII, which this keeps in
    // single bytes instead of widening it to UTF-16 first.
    GBytesPtr bajty(g_bytes_new_static(text->data(), text->size()));
    GObjPtr<JSCValue> hodnota(jsc_value_new_string_from_bytes(uloha.kontext.get(), bajty.get()));
    if (!odpoved.bajty) {
        webkit_script_message_reply_return_value(uloha.odpoved.get(), hodnota.get());
        return;
    }
    GObjPtr<JSCValue> obal(jsc_value_new_object(uloha.kontext.get(), nullptr, nullptr));
    jsc_value_object_set_property(obal.get(), "bajty_b64", hodnota.get());
    webkit_script_message_reply_return_value(uloha.odpoved.get(), obal.get());
}

gboolean Most::prijata_sprava(WebKitUserContentManager*, JSCValue* sprava, WebKitScriptMessageReply* odpoved,
                              gpointer data) {
    auto* most = static_cast<Most*>(data);
    auto uloha = std::make_unique<Uloha>();
    uloha->odpoved.reset(webkit_script_message_reply_ref(odpoved));
    uloha->kontext.reset(JSC_CONTEXT(g_object_ref(jsc_value_get_context(sprava))));

    Json obsah;
    GText json(jsc_value_to_json(sprava, 0));
    if (json) obsah = Json::parse(json.get(), nullptr, false);
    if (!obsah.is_object() || !obsah.contains("prikaz") || !obsah["prikaz"].is_string()) {
        odpovedz(*uloha, Odpoved::z(Vysledok::zle(chyba_neznameho_prikazu(""))));
        return TRUE;
    }
    const std::string nazov = obsah["prikaz"].get<std::string>();
    uloha->argumenty = obsah.contains("argumenty") ? obsah["argumenty"] : Json();
    uloha->prikaz = most->tabulka_.najdi(nazov);
    if (!uloha->prikaz) {
        odpovedz(*uloha, Odpoved::z(Vysledok::zle(chyba_neznameho_prikazu(nazov))));
        return TRUE;
    }
    if (uloha->prikaz->vlakno == Vlakno::hlavne) {
        odpovedz(*uloha, Odpoved::z(most->tabulka_.vykonaj(nazov, uloha->argumenty, most->prostredie_)));
        return TRUE;
    }
    // The job owns the task until it hands it to the main loop, which releases it: WebKit's objects
    // are released on the main thread only.
    Uloha* u = uloha.release();
    const bool prijata = most->pracovnici_.prijmi([&tabulka = most->tabulka_, prostredie = most->prostredie_, u] {
        // The text is built here so that a large answer never holds up the window.
        u->pripravena = Odpoved::z(tabulka.vykonaj(u->prikaz->nazov, u->argumenty, prostredie));
        // Always through the main loop, never on this thread, also when the loop has ended and
        // nobody owns its context any more (then the answer is never sent: the page is gone).
        g_idle_add_full(
            G_PRIORITY_DEFAULT,
            [](gpointer d) -> gboolean {
                auto* u = static_cast<Uloha*>(d);
                odpovedz(*u, u->pripravena);
                return G_SOURCE_REMOVE;
            },
            u, [](gpointer d) { delete static_cast<Uloha*>(d); });
    });
    // Refused once closing has begun: the page is going away, its call stays unanswered.
    if (!prijata) delete u;
    return TRUE;
}

void Most::posli_udalost(const std::string& nazov, const Json& payload) {
    if (!prostredie_.web) return;
    const std::string skript_udalosti = "window.__HOST_UDALOST__ && window.__HOST_UDALOST__(" +
                                        Json(nazov).dump() + ", " +
                                        payload.dump(-1, ' ', false, Json::error_handler_t::replace) + ");";
    webkit_web_view_evaluate_javascript(prostredie_.web, skript_udalosti.c_str(), -1, nullptr, nullptr, nullptr,
                                        nullptr, nullptr);
}

}  // namespace qln
