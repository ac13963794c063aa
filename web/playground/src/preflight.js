// Says why the page cannot start, where it cannot: a classic script, run before the page's module, in
// browsers too old for that module to load at all. Written for those browsers: no syntax newer than 2015.
(function () {
  'use strict';
  var SERVE =
    'serve its folder from a web server (web/playground/serve does) and open it at its http:// address.';
  var UPDATE =
    'open it in a current browser: Chrome or Edge 108, Firefox 113, Safari 16.4 or later.';

  function moduleWorkers() {
    // A browser that has module workers reads the `type` option; throwing there stops the constructor
    // before it fetches anything, and a browser without them stops at the address, which does not parse.
    var reads = false;
    try {
      new Worker('http://[', {
        get type() {
          reads = true;
          throw new Error('only asked');
        },
      });
    } catch (ignored) {
      // Either way no worker starts.
    }
    return reads;
  }

  function problem() {
    if (location.protocol === 'file:') {
      return (
        'This page was opened as a file (file://), and browsers do not run its translator from a file: ' +
        SERVE
      );
    }
    if (typeof WebAssembly !== 'object')
      return 'This browser has no WebAssembly, which the translator runs as: ' + UPDATE;
    if (typeof Worker !== 'function' || !moduleWorkers()) {
      return 'This browser cannot start the translator, which runs in a module worker: ' + UPDATE;
    }
    return null;
  }

  function show(text) {
    var notice = document.getElementById('cannot-start');
    notice.textContent = text;
    notice.hidden = false;
    var options = document.querySelector('.toolbar');
    var panes = document.querySelector('.panes');
    options.hidden = true;
    panes.hidden = true;
  }

  var found = problem();
  if (found) {
    show(found);
    return;
  }
  // The page's module fails as a whole in a browser that lacks what it is written for: the error
  // reaches the window, and the page says so rather than stay blank.
  var started = false;
  window.addEventListener('playground:started', function () {
    started = true;
  });
  window.addEventListener(
    'error',
    function (event) {
      var script = event.target && event.target.tagName === 'SCRIPT';
      if (!started && (script || event instanceof ErrorEvent))
        show('The page could not start in this browser: ' + UPDATE);
    },
    true,
  );
})();
