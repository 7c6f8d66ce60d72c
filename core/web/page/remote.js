// The web remote's page: the map with the antenna's needle, live through the server's event
// stream, and the operator's controls once signed in. Everything goes through the program's
// JSON API on this same origin; every text comes from /api/texts in the page's language.
'use strict';

(() => {
  // While L or R is held, the server stops the rotator 1.5 s after the last of these.
  const moveRepeatMs = 300;
  // After the event stream was refused for good (not a dropped line, which the browser
  // retries by itself), another try this much later.
  const eventRetryMs = 5000;

  const byId = (id) => document.getElementById(id);
  const page = {
    insecure: byId('insecure'),
    windowTitle: byId('window-title'),
    link: byId('link'),
    watchers: byId('watchers'),
    watch: byId('watch'),
    map: byId('map'),
    mapScene: byId('map-scene'),
    needle: byId('needle'),
    needleLine: byId('needle-line'),
    needleHub: byId('needle-hub'),
    ghost: byId('ghost'),
    bearing: byId('bearing'),
    target: byId('target'),
    turning: byId('turning'),
    operate: byId('operate'),
    holder: byId('holder'),
    takeOver: byId('take-over'),
    release: byId('release'),
    presetButtons: byId('preset-buttons'),
    park: byId('park'),
    turnTo: byId('turn-to'),
    place: byId('place'),
    signOut: byId('sign-out'),
    signIn: byId('sign-in'),
    password: byId('password'),
    status: byId('status'),
    drive: byId('drive'),
    moveLeft: byId('move-left'),
    moveRight: byId('move-right'),
    stop: byId('stop'),
    nudgeLeft: byId('nudge-left'),
    nudgeRight: byId('nudge-right'),
  };

  let texts = {};
  let token = '';
  let state = null;
  let events = null;
  let eventRetry = 0;
  let mapLoaded = false;
  let presetsShown = '';
  // The map's centre and the needle's length in the map's own units.
  const geometry = { x: 300, y: 300, length: 282 };

  // --- Texts ---------------------------------------------------------------------------------

  const t = (name) => texts[name] ?? '';

  // A text's "%s" and "%d" fields filled in order, as the program's own formats are.
  const format = (name, ...values) => {
    let next = 0;
    return t(name).replace(/%([sd%])/g, (field, kind) =>
      kind === '%' ? '%' : String(values[next++] ?? field));
  };

  const degrees = (bearing) => format('bearingValue', bearing.toFixed(1));

  const showTexts = () => {
    document.documentElement.lang = texts.language || 'ja';
    for (const element of document.querySelectorAll('[data-text]')) {
      element.textContent = t(element.dataset.text);
    }
  };

  const say = (text) => {
    page.status.textContent = text;
  };

  // --- The API -------------------------------------------------------------------------------

  class ApiError extends Error {
    constructor(status, body) {
      super(body.error || t('unreachable'));
      this.status = status;
      this.body = body;
    }
  }

  const call = async (method, path, body) => {
    const headers = {};
    if (method !== 'GET') {
      headers['Content-Type'] = 'application/json';
      if (token) {
        headers['X-CSRF-Token'] = token;
      }
    }
    let response;
    try {
      response = await fetch(path, {
        method,
        headers,
        credentials: 'same-origin',
        cache: 'no-store',
        body: body === undefined ? undefined : JSON.stringify(body),
      });
    } catch {
      throw new ApiError(0, {});
    }
    let answer = {};
    try {
      answer = await response.json();
    } catch {
      answer = {};
    }
    if (!response.ok) {
      throw new ApiError(response.status, answer);
    }
    return answer;
  };

  // What went wrong, in the status line; a lost session brings back the sign-in form.
  const sayFailure = (error) => {
    if (!(error instanceof ApiError)) {
      throw error;
    }
    let text = error.message;
    if (error.status === 409 && error.body.holder && !text.includes(error.body.holder)) {
      text += ' ' + format('heldBy', error.body.holder);
    }
    say(text);
    if (error.status === 401) {
      token = '';
      refresh();
    }
  };

  const command = async (path, body, { method = 'POST', quiet = false } = {}) => {
    try {
      const answer = await call(method, path, body === undefined ? {} : body);
      if (!quiet && answer.status) {
        say(answer.status);
      }
      return answer;
    } catch (error) {
      sayFailure(error);
      return null;
    }
  };

  // --- The map and the needle ----------------------------------------------------------------

  const loadMap = async () => {
    let response;
    try {
      response = await fetch('/api/map', { credentials: 'same-origin', cache: 'no-store' });
    } catch {
      response = null;
    }
    const drawn = response && response.ok
      ? new DOMParser().parseFromString(await response.text(), 'image/svg+xml').documentElement
      : null;
    if (!drawn || drawn.localName !== 'svg') {
      say(t('mapFailed'));
      return;
    }
    const box = (drawn.getAttribute('viewBox') || '').split(/[\s,]+/).map(Number);
    if (box.length === 4 && box.every(Number.isFinite) && box[2] > 0 && box[3] > 0) {
      page.map.setAttribute('viewBox', box.join(' '));
      geometry.x = box[0] + box[2] / 2;
      geometry.y = box[1] + box[3] / 2;
      geometry.length = Math.min(box[2], box[3]) * 0.47;
    }
    page.mapScene.replaceChildren(
      ...Array.from(drawn.childNodes, (node) => document.importNode(node, true)));
    for (const line of [page.needleLine, page.ghost]) {
      line.setAttribute('x1', geometry.x);
      line.setAttribute('y1', geometry.y);
      line.setAttribute('x2', geometry.x);
      line.setAttribute('y2', geometry.y - geometry.length);
    }
    page.needleHub.setAttribute('cx', geometry.x);
    page.needleHub.setAttribute('cy', geometry.y);
    page.needleHub.setAttribute('r', geometry.length * 0.03);
    mapLoaded = true;
  };

  const pointAt = (line, bearing) => {
    line.setAttribute('transform', `rotate(${bearing} ${geometry.x} ${geometry.y})`);
  };

  // The bearing from the station (the map's centre) to where the pointer is, 0 to 360.
  const bearingUnder = (event) => {
    const matrix = page.map.getScreenCTM();
    if (!matrix) {
      return null;
    }
    const point = new DOMPoint(event.clientX, event.clientY).matrixTransform(matrix.inverse());
    const dx = point.x - geometry.x;
    const dy = point.y - geometry.y;
    if (dx === 0 && dy === 0) {
      return null;
    }
    const tenths = Math.round((Math.atan2(dx, -dy) * 180 / Math.PI + 360) * 10) % 3600;
    return tenths / 10;
  };

  // --- The state -----------------------------------------------------------------------------

  const onLoopback = () => ['127.0.0.1', 'localhost', '[::1]', '::1'].includes(location.hostname);

  const showSecurity = () => {
    const secure = state ? state.secure : location.protocol === 'https:';
    page.insecure.hidden = secure || onLoopback();
  };

  const linkText = (link) => {
    if (link === 'open') {
      return t('linkOpen');
    }
    return link === 'reconnecting' ? t('linkReconnecting') : t('linkClosed');
  };

  const showPresets = (presets) => {
    const shown = JSON.stringify(presets);
    if (shown === presetsShown) {
      return;
    }
    presetsShown = shown;
    page.presetButtons.replaceChildren(...presets.map((preset) => {
      const button = document.createElement('button');
      button.type = 'button';
      button.textContent = preset.name || format('presetNumber', preset.index);
      button.addEventListener('click', () => command('/api/preset', { index: preset.index }));
      return button;
    }));
  };

  const showLock = (previous) => {
    const theirs = Boolean(state.holder) && !state.holding;
    page.holder.textContent = state.holding ? t('holding') : theirs ? format('heldBy', state.holder) : '';
    page.takeOver.hidden = !theirs;
    page.release.hidden = !state.holding;
    if (previous && previous.holding && !state.holding) {
      say(state.holder ? format('takenOverBy', state.holder) : t('lockEnded'));
    }
  };

  const showState = (next) => {
    const previous = state;
    state = next;
    if (previous && mapLoaded && previous.map !== state.map) {
      // The window shows another map.
      loadMap();
    }
    const known = typeof state.bearing === 'number';
    page.bearing.textContent = known ? degrees(state.bearing) : '';
    page.map.setAttribute('aria-label', format('mapName', known ? state.bearing.toFixed(1) : ''));
    page.needle.setAttribute('visibility', known && mapLoaded ? 'visible' : 'hidden');
    if (known) {
      pointAt(page.needle, state.bearing);
    }
    const hasTarget = typeof state.target === 'number';
    page.target.hidden = !hasTarget;
    page.target.textContent = hasTarget ? format('target', state.target.toFixed(1)) : '';
    page.turning.hidden = !state.turning;
    page.link.textContent = linkText(state.link);
    page.watchers.textContent = format('watchers', state.watchers ?? 0);
    page.windowTitle.textContent = state.title || '';
    document.title = state.title || t('title');
    showSecurity();
    showPresets(state.presets || []);
    page.park.hidden = !state.park;
    showView(state.signedIn ? 'operator' : 'visitor');
    if (state.signedIn) {
      showLock(previous);
    }
  };

  // 'signIn': the form alone; 'visitor': the map and the form; 'operator': the map and the
  // controls. What is not shown is hidden, so a screen reader does not meet it either.
  const showView = (view) => {
    const operator = view === 'operator';
    page.watch.hidden = view === 'signIn';
    page.signIn.hidden = operator;
    page.operate.hidden = !operator;
    page.drive.hidden = !operator;
    document.body.classList.toggle('operator', operator);
    if (!operator) {
      endHold();
      endAim();
    }
  };

  // --- Live updates --------------------------------------------------------------------------

  const endLiveNotice = () => {
    if (page.status.textContent === t('liveReconnecting')) {
      say('');
    }
  };

  const closeEvents = () => {
    clearTimeout(eventRetry);
    if (events) {
      events.close();
      events = null;
    }
  };

  const openEvents = () => {
    closeEvents();
    const source = new EventSource('/api/events');
    events = source;
    source.addEventListener('state', (event) => {
      try {
        showState(JSON.parse(event.data));
      } catch {
        // A line that is no state leaves the last one standing.
      }
    });
    source.addEventListener('open', endLiveNotice);
    source.addEventListener('error', () => {
      if (source !== events) {
        return;
      }
      if (source.readyState === EventSource.CONNECTING) {
        say(t('liveReconnecting'));
        return;
      }
      // Refused (signed out, or the server gone and back with another answer): ask anew.
      closeEvents();
      eventRetry = setTimeout(refresh, eventRetryMs);
    });
  };

  // The session and the state, and from them the view: the sign-in form alone when the state
  // is not readable without signing in.
  const refresh = async () => {
    closeEvents();
    try {
      if (!texts.language) {
        texts = await call('GET', '/api/texts');
        showTexts();
      }
      const session = await call('GET', '/api/session');
      token = session.signedIn ? session.token || '' : '';
      showState(await call('GET', '/api/state'));
    } catch (error) {
      if (!(error instanceof ApiError)) {
        throw error;
      }
      state = null;
      showSecurity();
      endLiveNotice();
      if (error.status === 401) {
        showView('signIn');
        return;
      }
      say(error.message);
      eventRetry = setTimeout(refresh, eventRetryMs);
      return;
    }
    if (!mapLoaded) {
      await loadMap();
      if (state) {
        showState(state);
      }
    }
    openEvents();
  };

  // --- Controls ------------------------------------------------------------------------------

  // L and R turn while held: a move now and every moveRepeatMs, a stop when let go.
  let holdTimer = 0;
  let heldDirection = '';

  const startHold = (direction) => {
    if (heldDirection) {
      return;
    }
    heldDirection = direction;
    const move = () => command('/api/move', { direction }, { quiet: true });
    move();
    holdTimer = setInterval(move, moveRepeatMs);
  };

  const endHold = () => {
    if (!heldDirection) {
      return;
    }
    heldDirection = '';
    clearInterval(holdTimer);
    command('/api/stop');
  };

  const holdToTurn = (button, direction) => {
    button.addEventListener('pointerdown', (event) => {
      if (event.button === 0) {
        event.preventDefault();
        button.focus({ preventScroll: true });
        startHold(direction);
      }
    });
    for (const name of ['pointerup', 'pointercancel', 'pointerleave']) {
      button.addEventListener(name, endHold);
    }
    button.addEventListener('keydown', (event) => {
      if ((event.key === ' ' || event.key === 'Enter') && !event.repeat) {
        event.preventDefault();
        startHold(direction);
      }
    });
    button.addEventListener('keyup', (event) => {
      if (event.key === ' ' || event.key === 'Enter') {
        endHold();
      }
    });
    button.addEventListener('blur', endHold);
    // A long press on a touch screen would open a menu instead.
    button.addEventListener('contextmenu', (event) => event.preventDefault());
  };

  // A press on the map aims: the bearing under the pointer is shown while pressed, and the
  // rotator turns to it when let go.
  let aiming = null;
  let aimedBearing = null;

  const aimAt = (event) => {
    aimedBearing = bearingUnder(event);
    if (aimedBearing === null) {
      page.ghost.setAttribute('visibility', 'hidden');
      return;
    }
    pointAt(page.ghost, aimedBearing);
    page.ghost.setAttribute('visibility', 'visible');
    say(format('clickedBearing', aimedBearing.toFixed(1)));
  };

  const endAim = () => {
    aiming = null;
    aimedBearing = null;
    page.ghost.setAttribute('visibility', 'hidden');
  };

  const wireControls = () => {
    holdToTurn(page.moveLeft, 'left');
    holdToTurn(page.moveRight, 'right');
    page.stop.addEventListener('click', () => command('/api/stop'));
    page.nudgeLeft.addEventListener('click', () => command('/api/nudge', { direction: 'left' }));
    page.nudgeRight.addEventListener('click', () => command('/api/nudge', { direction: 'right' }));
    page.park.addEventListener('click', () => command('/api/park'));
    page.takeOver.addEventListener('click', () => command('/api/lock'));
    page.release.addEventListener('click', () => command('/api/lock', {}, { method: 'DELETE' }));

    page.turnTo.addEventListener('submit', async (event) => {
      event.preventDefault();
      const text = page.place.value.trim();
      // A plain number is a bearing; anything else a place for the program to find.
      const bearing = /^\d+(\.\d+)?$/.test(text) ? Number(text) : NaN;
      const body = bearing >= 0 && bearing <= 360 ? { bearing } : { place: text };
      await command('/api/turn', body);
    });

    page.map.addEventListener('pointerdown', (event) => {
      if (!document.body.classList.contains('operator') || event.button !== 0 || !mapLoaded) {
        return;
      }
      event.preventDefault();
      aiming = event.pointerId;
      page.map.setPointerCapture(event.pointerId);
      aimAt(event);
    });
    page.map.addEventListener('pointermove', (event) => {
      if (aiming === event.pointerId) {
        aimAt(event);
      }
    });
    page.map.addEventListener('pointerup', (event) => {
      if (aiming !== event.pointerId) {
        return;
      }
      aimAt(event);
      const bearing = aimedBearing;
      endAim();
      if (bearing !== null) {
        command('/api/turn', { bearing });
      }
    });
    page.map.addEventListener('pointercancel', endAim);

    page.signOut.addEventListener('click', async () => {
      endHold();
      if (await command('/api/session', {}, { method: 'DELETE' })) {
        token = '';
        say(t('signedOut'));
        refresh();
      }
    });

    page.signIn.addEventListener('submit', async (event) => {
      event.preventDefault();
      try {
        const answer = await call('POST', '/api/session', { password: page.password.value });
        token = answer.token || '';
        page.password.value = '';
        say('');
        refresh();
      } catch (error) {
        sayFailure(error);
        page.password.select();
      }
    });

    // Nothing keeps turning for a page that is out of sight or losing its window.
    window.addEventListener('blur', endHold);
    document.addEventListener('visibilitychange', () => {
      if (document.visibilityState === 'hidden') {
        endHold();
        endAim();
      }
    });
    window.addEventListener('pagehide', endHold);
  };

  const start = async () => {
    wireControls();
    showSecurity();
    await refresh();
  };

  start();
})();
