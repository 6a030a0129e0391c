// The game in headless Chromium at a phone's size with touch emulation: the page opens its first
// screen, the automatic cook plays through real touches on the canvas (dish buttons, the stove,
// the table, the customers) until a customer is served, a screenshot is checked, the level is
// played on to its results (its stars saved), the page is reloaded and the save, stars and all,
// must have come back from IndexedDB. Prints the download size, the
// first frame's time and the busy kitchen's frame rate (figures, not pass/fail: speed is for
// benchmarks).
//
// usage: node tests/web/web_test.mjs BUILD_WEB_DIR [OUT_DIR]
// Needs only node and Chromium (DevTools protocol over a pipe; no package). No browser: SKIP.
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';

import {
  PHONE, check, close, evaluate, findChromium, firstFrame, gameState, launch, openPage, pageTimes, probe, removeProfile,
  sleep, tapObject, waitFor,
} from './support/browser.mjs';
import { decodePng, colourShare, distinctColours } from './support/png.mjs';
import { serveFolder } from './support/serve.mjs';

const MAX_DOWNLOAD_BYTES = 15 * 1024 * 1024;
const SAVE_FILE = 'ZampiraDB.db';
const KITCHENS = ['Caribe', 'Centro_oriente', 'Eje_cafetero', 'Pacifico', 'Amazonas', 'Orinoquia'];

const buildDir = path.resolve(process.argv[2] || 'build-web');
const outDir = path.resolve(process.argv[3] || path.join(buildDir, 'web-test'));
fs.mkdirSync(outDir, { recursive: true });

// From the first screen to a kitchen, as a player taps: the start screen's Jugar, the map's
// Caribbean, its level 1 and the level menu's Jugar.
const WAY_IN = [
  ['Inicio', 'Pantalla/Menu/Jugar'],
  ['Mapa', 'Pantalla/Pais/Mapa/Region_Caribe'],
  ['Mapa', 'Pantalla/Vista_Caribe/Paisaje/Nivel1'],
  ['Mapa', 'Pantalla/Vista_Caribe/MenuNivel/Jugar'],
];
async function goToKitchen(s, log) {
  for (const [scene, target] of WAY_IN) {
    await waitFor(`the scene ${scene}`, 15, async () => (await gameState(s)).scene === scene);
    // What to tap appears with the scene's opening, or slides in after the previous tap.
    await waitFor(`"${target}" on ${scene}`, 10, async () => !(await probe(s, 'zampira_probe_where', target)).error);
    await sleep(700);
    check(await tapObject(s, target), `"${target}" vanished before the tap`);
    log.push(`${scene}: ${target}`);
  }
  return waitFor('a kitchen', 15, async () => {
    const st = await gameState(s);
    return KITCHENS.includes(st.scene) ? st : null;
  });
}

async function visit(cdp, url, tag) {
  const { s, sessionId } = await openPage(cdp);
  const console_ = [];
  const urls = new Map(), sizes = {};
  const off = cdp.on(sessionId, (method, params) => {
    if (method === 'Runtime.consoleAPICalled')
      console_.push(`${params.type}: ${params.args.map((a) => a.value ?? a.description ?? '').join(' ')}`);
    if (method === 'Runtime.exceptionThrown') console_.push(`exception: ${params.exceptionDetails.text} ${params.exceptionDetails.exception?.description ?? ''}`);
    if (method === 'Network.requestWillBeSent') urls.set(params.requestId, path.basename(new URL(params.request.url).pathname));
    if (method === 'Network.loadingFinished') {
      const name = urls.get(params.requestId) || params.requestId;
      sizes[name] = (sizes[name] || 0) + params.encodedDataLength;
    }
  });
  await s('Page.navigate', { url });
  const first = await firstFrame(s);
  return { s, first, console: console_, downloads: () => sizes, off };
}

async function screenshot(s, file) {
  const { data } = await s('Page.captureScreenshot', { format: 'png' });
  const bytes = Buffer.from(data, 'base64');
  fs.writeFileSync(file, bytes);
  return decodePng(bytes);
}

const audioState = (s) => evaluate(s, `Module.SDL2 && Module.SDL2.audioContext ? Module.SDL2.audioContext.state : 'none'`);
const saveListing = (s) => evaluate(s, `(() => {
  const out = {};
  for (const n of Module.FS.readdir('/datos')) if (n !== '.' && n !== '..') out[n] = Module.FS.stat('/datos/' + n).size;
  return out; })()`);

async function main() {
  for (const f of ['zampira.html', 'zampira.js', 'zampira.wasm', 'zampira.data'])
    check(fs.existsSync(path.join(buildDir, f)), `${f} is missing in ${buildDir} (make web builds it)`);
  const chromium = findChromium();
  if (!chromium) {
    console.log('SKIP: no Chromium found (scripts/install-web-deps.sh installs it)');
    return;
  }
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'zampira-web-profile-'));
  const server = await serveFolder(buildDir);
  const url = `http://127.0.0.1:${server.port}/zampira.html?seed=7`;
  const browser = await launch(chromium, profile);
  if (browser.error) {
    console.log(`SKIP: Chromium (${chromium}) could not be started: ${browser.error}`);
    server.close();
    return;
  }
  const { child, cdp } = browser;
  const figures = {};
  let pageLog = [];
  try {
    // First visit, fresh profile: nothing saved yet.
    const v1 = await visit(cdp, url, 'first');
    pageLog = v1.console;
    const s = v1.s;
    figures.firstFrameMs = Math.round(v1.first.firstFrameAt);
    figures.pageTimesMs = await pageTimes(s);
    check(v1.first.width === PHONE.width * PHONE.deviceScaleFactor && v1.first.height === PHONE.height * PHONE.deviceScaleFactor,
      `the canvas should fill the screen (${PHONE.width}x${PHONE.height}), the game sees ${v1.first.width}x${v1.first.height}`);
    check(JSON.stringify(await evaluate(s, 'Module.zampiraSavedFiles')) === '[]', 'a fresh browser profile already had a save');
    // Browsers keep sound off until the first touch.
    figures.audioBeforeTouch = await audioState(s);
    check(figures.audioBeforeTouch !== 'running', 'sound was running before any touch');
    const route = [];
    const kitchen = await goToKitchen(s, route);
    console.log(`kitchen ${kitchen.scene} after ${route.length ? route.join(', ') : 'no taps (the first screen is the kitchen)'}`);

    // The automatic cook decides, the page's finger taps: until a customer has been served.
    const taps = [];
    let served = 0, busyFrom = null;
    const cookStart = Date.now();
    while (served < 1) {
      check(Date.now() - cookStart < 150000, `no customer served after ${taps.length} taps: ${taps.slice(-8).join(', ')}`);
      const next = await probe(s, 'zampira_probe_cook');
      for (const t of next) {
        await waitFor(`game time ${t.at}`, 10, async () => (await gameState(s)).time >= t.at);
        const ok = await tapObject(s, t.tap);
        taps.push(`${t.tap}${ok ? '' : ' (not found)'}`);
      }
      const st = await gameState(s);
      served = st.figures.customersServed || 0;
      // The busy kitchen: a dish on the stove, customers seated; frames counted over 3 s.
      if (busyFrom === null && taps.some((t) => t.startsWith('Botones/'))) busyFrom = { at: Date.now(), st };
      if (busyFrom && figures.busyFps === undefined && Date.now() - busyFrom.at >= 3000) {
        const frames = st.frames - busyFrom.st.frames;
        figures.busyFps = Math.round(frames * 10000 / (Date.now() - busyFrom.at)) / 10;
        figures.busyFrameWorkMs = Math.round((st.workMs - busyFrom.st.workMs) * 100 / frames) / 100;
      }
      await sleep(60);
    }
    figures.tapsToServe = taps.length;
    check(taps.some((t) => t.startsWith('Botones/')), `no dish button was tapped: ${taps.join(', ')}`);
    console.log(`served a customer with ${taps.length} touches: ${taps.join(', ')}`);
    figures.audio = await audioState(s);
    check(figures.audio === 'running', `sound did not start with the first touch (audio: ${figures.audio})`);

    // What the player sees: the kitchen, drawn, at the phone's size.
    const shot = await screenshot(s, path.join(outDir, 'kitchen.png'));
    check(shot.width === PHONE.width && shot.height === PHONE.height, `screenshot is ${shot.width}x${shot.height}`);
    figures.colours = distinctColours(shot);
    check(figures.colours >= 40, `the screenshot has only ${figures.colours} colours: nothing is drawn`);
    const wall = colourShare(shot, 0xb8794a, 40);   // the kitchen's wooden wall
    const counter = colourShare(shot, 0xf1d9b0, 40); // the cream button row
    const blank = colourShare(shot, 0x1b1b1b, 8);    // the page behind the canvas
    check(wall > 0.05, `the kitchen wall covers ${(wall * 100).toFixed(1)}% of the screen`);
    check(counter > 0.01, `the button row covers ${(counter * 100).toFixed(1)}% of the screen`);
    check(blank < 0.02, `${(blank * 100).toFixed(1)}% of the screen is the empty page: the canvas does not fill it`);

    figures.downloads = v1.downloads();
    figures.downloadBytes = Object.values(figures.downloads).reduce((a, b) => a + b, 0);
    check(figures.downloadBytes <= MAX_DOWNLOAD_BYTES, `the page downloads ${figures.downloadBytes} bytes, more than 15 MB`);

    // The level played on to its end: the results panel, its stars in the save.
    let copiesBeforeResults = 0, st = await gameState(s);
    const levelStart = Date.now();
    while (!st.figures.ended) {
      check(Date.now() - levelStart < 170000, `the level had not ended after ${Math.round((Date.now() - levelStart) / 1000)} s (game time ${st.time})`);
      const copies = await evaluate(s, 'Module.zampiraPersisted || 0');
      st = await gameState(s);
      if (st.figures.ended) break;
      copiesBeforeResults = copies;  // read before the results were committed
      for (const t of await probe(s, 'zampira_probe_cook')) {
        await waitFor(`game time ${t.at}`, 10, async () => (await gameState(s)).time >= t.at || (await gameState(s)).figures.ended);
        if ((await gameState(s)).figures.ended) break;
        await tapObject(s, t.tap);
      }
      await sleep(100);
    }
    figures.stars = st.figures.stars;
    figures.levelScore = Math.round(st.figures.score);
    figures.customersServed = st.figures.customersServed;
    // Level ids are kept without regard to letter case.
    const levelId = String(st.figures.level);
    check(levelId.toLowerCase() === 'caribe-1', `the level played was ${levelId}, not Caribe-1`);
    check(figures.stars >= 1, `the level ended with ${figures.stars} stars (score ${figures.levelScore}, ${figures.customersServed} served)`);
    await waitFor('the results saved', 20, async () => (await probe(s, 'zampira_probe_stars', levelId)).stars === figures.stars);
    await sleep(1500);  // the results panel has come in
    await screenshot(s, path.join(outDir, 'results.png'));

    // Everything committed reaches IndexedDB; then a reload must find it there.
    await waitFor('the results to reach IndexedDB', 20, async () =>
      await evaluate(s, `Module.zampiraPersisted > ${copiesBeforeResults} && !Module.zampiraPersisting`));
    const saved = await saveListing(s);
    check(saved[SAVE_FILE] > 0, `no save database in the data folder: ${JSON.stringify(saved)}`);
    v1.off();

    const v2 = await visit(cdp, url, 'reload');
    pageLog = pageLog.concat(['--- reload ---'], v2.console);
    const back = await evaluate(v2.s, 'Module.zampiraSavedFiles');
    check(back.includes(SAVE_FILE), `after a reload the save did not come back from IndexedDB (found: ${JSON.stringify(back)})`);
    figures.saveBytes = saved[SAVE_FILE];
    const kept = await probe(v2.s, 'zampira_probe_stars', levelId);
    check(kept.stars === figures.stars, `after a reload the save has ${JSON.stringify(kept)} for ${levelId}, not the ${figures.stars} stars earned`);
    figures.reloadFirstFrameMs = Math.round(v2.first.firstFrameAt);
    figures.reloadPageTimesMs = await pageTimes(v2.s);
    const errors = pageLog.filter((l) => l.startsWith('error') || l.startsWith('exception'));
    check(errors.length === 0, `the page logged errors:\n${errors.join('\n')}`);
    console.log('figures: ' + JSON.stringify(figures));
    console.log('PASS');
  } catch (e) {
    if (!process.exitCode) { console.error('FAIL: ' + e.stack); process.exitCode = 1; }
    console.error('--- page log (last 40 lines) ---\n' + pageLog.slice(-40).join('\n'));
  } finally {
    fs.writeFileSync(path.join(outDir, 'page.log'), pageLog.join('\n') + '\n');
    await close(child, cdp);
    server.close();
    await removeProfile(profile);
  }
}

await main();
