// Entry point of the viewer document. Replaced by the full shell as it grows.
const app = document.getElementById('app');
if (app) {
  app.innerHTML = '<main class="domov"><h1>Quillon</h1><p>Prehliadač elektronických faktúr</p></main>';
}
