// The browser build in a real browser: headless chromium loads the page from
// a server on 127.0.0.1, the game reaches its first screen, the first
// tutorial is won by pointer presses at the vehicles' places on the canvas,
// Enter takes the win screen on, a second tab is turned away from the saved
// progress, and after a reload the game goes on from the progress it saved.
//   node tests/web/BrowserTest.mjs WEB_BUILD_DIR OUT_DIR
// Exits 77 (skipped) with one line when chromium, emscripten or the build
// is missing. OUT_DIR receives web.png, the canvas at the tutorial's win.
import { existsSync, mkdtempSync, rmSync, writeFileSync, mkdirSync, accessSync, constants } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, delimiter } from 'node:path';
import { DevTools } from './DevTools.mjs';
import { serve } from '../../web/serve.mjs';

const kSkipped = 77;
const [buildDir, outDir] = process.argv.slice(2);
if (!buildDir || !outDir) {
  console.error('usage: node tests/web/BrowserTest.mjs WEB_BUILD_DIR OUT_DIR');
  process.exit(2);
}

function onPath(name) {
  for (const dir of (process.env.PATH || '').split(delimiter)) {
    try {
      accessSync(join(dir, name), constants.X_OK);
      return join(dir, name);
    } catch {
      // Not in this folder.
    }
  }
  return null;
}

const chromium = process.env.COMMUTE_CHROMIUM || onPath('chromium') || onPath('chromium-browser');
if (!chromium) {
  console.log('skipped: no chromium on this machine (scripts/install-deps.sh installs it)');
  process.exit(kSkipped);
}
if (!onPath('emcc')) {
  console.log('skipped: no emscripten on this machine, so no browser build (scripts/install-deps.sh installs it)');
  process.exit(kSkipped);
}
if (!existsSync(join(buildDir, 'commute.wasm'))) {
  console.log(`skipped: no browser build in ${buildDir} (scripts/build-web makes it)`);
  process.exit(kSkipped);
}

const sleep = (ms) => new Promise((ok) => setTimeout(ok, ms));
const began = Date.now();
const log = (line) => console.log(`[${((Date.now() - began) / 1000).toFixed(1)} s] ${line}`);

const server = await serve(buildDir);
const url = `http://127.0.0.1:${server.address().port}/`;
const profile = mkdtempSync(join(tmpdir(), 'commute-browser-'));
const browser = new DevTools(chromium, [
  '--headless=new', '--use-angle=swiftshader', '--enable-unsafe-swiftshader',
  '--no-sandbox', '--no-first-run', '--no-default-browser-check', '--disable-extensions',
  '--disable-background-timer-throttling', '--disable-renderer-backgrounding',
  '--disable-backgrounding-occluded-windows', `--user-data-dir=${profile}`, '--window-size=540,960',
]);
const problems = [];
browser.on((m) => {
  if (m.method === 'Runtime.exceptionThrown') problems.push(m.params.exceptionDetails.exception?.description ||
                                                          m.params.exceptionDetails.text);
  if (m.method === 'Runtime.consoleAPICalled' && m.params.type === 'error')
    problems.push(m.params.args.map((a) => a.value ?? a.description).join(' '));
});

async function openGame() {
  const page = await browser.openPage();
  await browser.send('Runtime.enable', {}, page.session);
  await browser.send('Page.enable', {}, page.session);
  await browser.send('Emulation.setDeviceMetricsOverride',
                     { width: 540, height: 960, deviceScaleFactor: 1, mobile: false }, page.session);
  await browser.send('Page.navigate', { url }, page.session);
  return page;
}

async function evaluate(page, expression) {
  const r = await browser.send('Runtime.evaluate', { expression, returnByValue: true, awaitPromise: true },
                               page.session);
  if (r.exceptionDetails) throw new Error(`${expression}: ${r.exceptionDetails.exception?.description || r.exceptionDetails.text}`);
  return r.result.value;
}

// Polls `expression` until it gives something other than null or false.
async function waitFor(page, expression, what, seconds) {
  const until = Date.now() + seconds * 1000;
  for (;;) {
    let value = null;
    try {
      const phase = await evaluate(page, 'window.commute ? commute.phase : "loading"');
      if (phase === 'failed') throw new Error(`the page stopped while waiting for ${what}`);
      value = await evaluate(page, expression);
    } catch (e) {
      // A page being reloaded has no document to ask for a moment.
      if (!/navigated or closed|context/i.test(e.message)) throw e;
    }
    if (value !== null && value !== false && value !== undefined) return value;
    if (Date.now() > until) throw new Error(`no ${what} after ${seconds} s`);
    await sleep(100);
  }
}

// A finger's tap: the touch events a phone's browser sends.
async function touch(page, [x, y]) {
  await browser.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [{ x, y }] }, page.session);
  await sleep(100);
  await browser.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] }, page.session);
}

async function pressEnter(page) {
  const key = (type) => browser.send('Input.dispatchKeyEvent',
    { type, key: 'Enter', code: 'Enter', windowsVirtualKeyCode: 13, nativeVirtualKeyCode: 13 }, page.session);
  await key('rawKeyDown');
  await sleep(100);
  await key('keyUp');
}

async function click(page, [x, y]) {
  const mouse = (type, extra = {}) =>
    browser.send('Input.dispatchMouseEvent', { type, x, y, button: 'left', ...extra }, page.session);
  await mouse('mouseMoved', { button: 'none' });
  await mouse('mousePressed', { buttons: 1, clickCount: 1 });
  await sleep(100);
  await mouse('mouseReleased', { buttons: 0, clickCount: 1 });
}

// The game's state once it runs; a page just reloaded may not even have
// its script yet.
const state = 'window.commute && commute.phase === "running" ? commute.state() : null';

let failed = false;
try {
  const game = await openGame();
  const firstFrameMs = await waitFor(game, 'window.commute && commute.phase === "running" && commute.firstFrameMs', 'first frame', 60);
  log(`first frame ${firstFrameMs} ms after the page was opened`);
  const tutorial = await waitFor(game, `(() => { const s = ${state};
      return s && s.uiState === 'ActionPhase' && s.level && s.level.type === 'Tutorial' && s.taps.some(Boolean) ? s : null; })()`,
    'first tutorial on the screen', 60);
  if (tutorial.levelIndex !== 0) throw new Error(`a fresh save starts at level index ${tutorial.levelIndex}, not 0`);
  log(`tutorial "${tutorial.level.name}" with ${tutorial.board.vehicles.length} vehicles`);

  // Each vehicle in turn, tapped where the canvas shows it until it leaves
  // its cell: the tutorial lets its taps through only once its hint is up.
  // The mouse and a finger take turns.
  for (let i = 0; i < tutorial.board.vehicles.length; ++i) {
    const tap = i % 2 ? touch : click;
    let left = false;
    for (let attempt = 0; attempt < 10 && !left; ++attempt) {
      const s = await evaluate(game, state);
      if (s.board.vehicles[i].removed) break;
      if (!s.taps[i]) throw new Error(`vehicle ${i} stands on no visible cell`);
      await tap(game, s.taps[i]);
      const until = Date.now() + 1500;
      while (!left && Date.now() < until) {
        await sleep(100);
        left = (await evaluate(game, state)).board.vehicles[i].removed;
      }
    }
    if (!left) throw new Error(`vehicle ${i} did not leave its cell when tapped`);
    log(`vehicle ${i} sent off by a ${i % 2 ? 'touch' : 'click'}`);
  }
  const won = await waitFor(game, `(() => { const s = ${state};
      return s && s.uiState === 'Finish' && s.level && s.level.completeWithVictory ? s : null; })()`, 'win screen', 30);
  log(`won; level index now ${won.levelIndex}`);
  const sound = await evaluate(game, 'commute.sound');
  if (sound !== 'on') throw new Error(`sound is '${sound}' after the player's taps`);

  await sleep(1500);  // the win screen's entrance
  const shot = await browser.send('Page.captureScreenshot', { format: 'png' }, game.session);
  mkdirSync(outDir, { recursive: true });
  writeFileSync(join(outDir, 'web.png'), Buffer.from(shot.data, 'base64'));
  log(`screenshot in ${join(outDir, 'web.png')}`);

  const saved = await waitFor(game, `(() => { const s = ${state}; return s && s.levelIndex > 0 ? s.levelIndex : null; })()`,
                              'saved level index', 10);
  if (!(await evaluate(game, 'commute.whenSaved()'))) throw new Error('the saved progress did not reach IndexedDB');

  // The keyboard: the first key shows the highlight on the win screen's
  // button, Enter presses it, and the next tutorial comes in.
  let next = null;
  for (let attempt = 0; attempt < 5 && !next; ++attempt) {
    await pressEnter(game);
    await sleep(700);
    const s = await evaluate(game, state);
    if (s && s.level && s.level.name !== tutorial.level.name) next = s;
  }
  if (!next) throw new Error('Enter did not take the win screen on to the next level');
  log(`Enter went on to "${next.level.name}"`);

  // A second tab must not take the same saved progress.
  const second = await openGame();
  await waitFor(second, `window.commute && commute.phase === 'waiting' && document.getElementById('message').textContent`,
                'second tab turned away', 20);
  if (await evaluate(second, 'typeof Module.ccall')  === 'function') throw new Error('the second tab started the game');
  await browser.send('Target.closeTarget', { targetId: second.targetId });
  log('a second tab waits for the first one');

  await browser.send('Page.reload', {}, game.session);
  const back = await waitFor(game, `(() => { const s = ${state};
      return s && s.uiState === 'ActionPhase' && s.level ? s : null; })()`, 'game after the reload', 60);
  if (back.levelIndex !== saved) throw new Error(`after the reload the level index is ${back.levelIndex}, not ${saved}`);
  if (back.level.name === tutorial.level.name) throw new Error(`after the reload "${back.level.name}" is played again`);
  log(`after the reload: level index ${back.levelIndex}, playing "${back.level.name}"`);
  if (problems.length) throw new Error(`the page reported errors:\n  ${problems.join('\n  ')}`);
  console.log(`passed in ${((Date.now() - began) / 1000).toFixed(1)} s`);
} catch (e) {
  failed = true;
  console.error(`FAILED: ${e.message}`);
  for (const p of problems) console.error(`  page: ${p}`);
  if (browser.stderr) console.error(`browser's last words:\n${browser.stderr.slice(-1500)}`);
} finally {
  await browser.close();
  server.close();
  rmSync(profile, { recursive: true, force: true });
}
process.exit(failed ? 1 : 0);
