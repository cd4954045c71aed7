// The indicator panel in a real browser, on the embedded demo: opened from the menu,
// the seven indicators drawn as tiles (title, "Calcular", the legend of their
// colours, N and D) with their own backgrounds, and the introduction in front; a
// click on the first tile computes it: its percentage on the colour of its band and
// its tab with the pregnancies; tiles 4 to 7 each with their steps, colour and
// patients. A second tile computed, the panel closed by its title bar's close and opened
// again in a session at the unit of the sheets: all six load from their stored results
// with their bands, a period change goes back to the tiles to compute and returning
// loads them again, and a detail's double click opens the sheet in the e-SUS form,
// the tile shown again when it closes.
// Usage: node painel_indicadores.e2e.mjs <velantrio program>
import { answerBoxes, expect, finish, openBrowser, otherContext, settle, startServer, tempDir, test } from './harness.mjs';

const url = await startServer(process.argv[2], {
  pattern: /Início \(usuário 1\): (\S+)/,
  env: { VEL_BANCO_PASTA: tempDir('vel-e2e-indicadores-'), VEL_SERVIDOR_PORTA: '0' },
});
const { page } = await openBrowser({ width: 1400, height: 900 });
const f = '[data-name=frmESUS_Painel_Indicadores]';

// What a tile shows: its caption, title, legend texts and the colours behind them.
const tile = (n) =>
  page.$eval(`${f} [data-name=pnl${n}]`, (el, n) => {
    const bg = (e) => (e ? getComputedStyle(e).backgroundColor : null);
    const q = (name) => el.querySelector(`[data-name=${name}]`);
    const legend = ['Vermelho', 'Amarelo', 'Verde', 'Azul'].map((c) => q(`lblI${n}_${c}`));
    const r = el.getBoundingClientRect();
    return {
      caption: el.querySelector(':scope > .vel-panel-cap')?.textContent,
      title: q(`pnl${n}_Titulo`)?.textContent,
      bg: bg(el),
      legend: legend.map((l) => l?.textContent),
      legendBg: legend.map(bg),
      nd: [q(`lblI${n}_N`)?.textContent, q(`lblI${n}_D`)?.textContent],
      shown: r.width > 100 && r.height > 100,
    };
  }, n);

// A tile clicked, until its percentage replaces "Calcular".
const compute = async (n) => {
  await page.locator(`${f} [data-name=pnl${n}]`).click({ position: { x: 90, y: 60 } });
  await page.waitForFunction(([s, n]) => {
    const cap = document.querySelector(`${s} [data-name=pnl${n}] > .vel-panel-cap`)?.textContent;
    return cap && cap !== 'Calcular     ';
  }, [f, n], { timeout: 60000 });
  await settle(page);
};

await test('the panel opens from its menu with seven tiles to compute', async () => {
  await page.goto(url);
  await page.locator('[data-name=frmEscolhe_Unidade] .vel-cell', { hasText: 'UBS CENTRO' }).first().dblclick();
  await page.waitForFunction(() => document.querySelectorAll('[data-name=pmnTopo] vaadin-menu-bar-button').length > 0);
  await page.locator('[data-name=pmnTopo] vaadin-menu-bar-button', { hasText: '04. ESUS' }).click();
  await page.locator('vaadin-menu-bar-item', { hasText: '04.07. Monitor de Indicadores' }).click();
  await page.locator(f, { hasText: '.: Monitor de Indicadores - ESUS AB/APS' }).first().waitFor();
  await page.locator(`${f} [data-name=pnl7]`).waitFor();
  await settle(page);
  const titles = [' 1 - Gestantes X Pré-natal', ' 2 - Gestantes X Sífilis X HIV', ' 3 - Gestantes X Odontológico',
                  ' 4 - Cobertura de Citopatológico', ' 5 - Cobertura de Polio/Penta',
                  ' 6 - Hipertensos X Aferição de PA', ' 7 - Diabéticos X Hemoglobina Glic.'];
  const bounds = [[18, 32, 45], [24, 42, 60], [24, 42, 60], [16, 28, 40], [38, '66,5', 95], [20, 35, 50], [20, 35, 50]];
  const legendColours = ['rgb(255, 0, 0)', 'rgb(255, 255, 0)', 'rgb(0, 128, 0)', 'rgb(0, 0, 255)'];
  for (let n = 1; n <= 7; n++) {
    const t = await tile(n);
    const seen = JSON.stringify(t);
    const [a, b, c] = bounds[n - 1];
    expect(t.shown && t.caption === 'Calcular     ' && t.title === titles[n - 1], `tile ${n}: ` + seen);
    expect(JSON.stringify(t.legend) === JSON.stringify([`<${a}`, `<${b}`, `<${c}`, `>${c}`]), `legend ${n}: ` + seen);
    expect(JSON.stringify(t.legendBg) === JSON.stringify(legendColours), `legend colours ${n}: ` + seen);
    expect(t.bg === (n % 2 ? 'rgb(255, 255, 255)' : 'rgb(238, 238, 238)'), `background ${n}: ` + seen);
    expect(t.nd.join() === 'N:,D:', `totals ${n}: ` + seen);
  }
});

await test('the introduction is in front and the indicators have no tab yet', async () => {
  const tabs = await page.$$eval(`${f} [data-name=pgcDetalhes] vaadin-tab`, (ts) =>
    ts.filter((t) => !t.hidden && t.offsetParent !== null).map((t) => [t.textContent.trim(), t.hasAttribute('selected')]));
  expect(JSON.stringify(tabs) === JSON.stringify([['Introdução', true]]), 'tabs: ' + JSON.stringify(tabs));
  const intro = await page.locator(`${f} [data-name=lblPainel_Titulo]`).textContent();
  expect(intro === 'Painel de Indicadores', 'introduction: ' + intro);
  expect(await page.locator(`${f} [data-name=lblPainel_Texto]`).isVisible(), 'the introduction text is shown');
  const period = await page.locator(`${f} [data-name=cbQuadrimestre] input`).inputValue();
  expect(/^Q[123] - /.test(period), 'period: ' + period);
});

await test('a click on tile 1 computes it and shows its tab', async () => {
  await compute(1);
  const t = await tile(1);
  const value = (name) => page.locator(`${f} [data-name=${name}] input`).inputValue();
  const [n, d] = [Number(await value('edI1_Numerador')), Number(await value('edI1_Denominador'))];
  const pct = d ? (n / d) * 100 : 0;
  const text = pct.toFixed(2).replace('.', ',');
  const colour = pct < 18 ? 'rgb(255, 0, 0)' : pct < 32 ? 'rgb(255, 255, 0)' : pct < 45 ? 'rgb(0, 128, 0)' : 'rgb(0, 0, 255)';
  expect(d >= 12 && t.caption === text, `tile 1 reads N/D: ${n}/${d} ` + JSON.stringify(t));
  expect(t.bg === colour, 'tile 1 colour: ' + JSON.stringify(t));
  const tabs = await page.$$eval(`${f} [data-name=pgcDetalhes] vaadin-tab`, (ts) =>
    ts.filter((x) => !x.hidden && x.offsetParent !== null).map((x) => [x.textContent.trim(), x.hasAttribute('selected')]));
  expect(tabs.some(([c, sel]) => c.startsWith('1 - Gestantes') && sel), 'the tab of indicator 1 in front: ' + JSON.stringify(tabs));
  const grid = `${f} [data-name=dbgI1_Mestre] .vel-cell`;
  await page.waitForFunction((sel) => [...document.querySelectorAll(sel)].some((c) => c.textContent === 'LARISSA MONTEIRO CARVALHO'), grid, { timeout: 20000 }).catch(() => {});
  const names = await page.$$eval(grid, (cs) => cs.map((c) => c.textContent));
  expect(names.includes('LARISSA MONTEIRO CARVALHO'), 'the rows of the tab: ' + JSON.stringify(names.slice(0, 40)));
});

// Tiles 4 to 7: each click computes its indicator; the progress label takes the
// indicator's step texts in order, the tile its percentage on its band's colour, and
// the indicator's tab comes to the front with the demo's patients.
const steps = {
  4: ['Aguarde! Identificando as mulheres de 25 a 64 anos atendidas no quadrimestre...',
      'Aguarde! Identificando as mulheres de 25 a 64 anos exportadas (FCI)...', 'Processando...',
      'Verificando exames citopatológicos solicitados...'],
  5: ['Aguarde! Identificando as crianças vacinadas no quadrimestre...',
      'Aguarde! Identificando as crianças atendidas no quadrimestre...', 'Processando...',
      'Aguarde! Identificando as crianças exportadas (FCI)...', 'Verificando as vacinas VIP e PENTA aplicadas'],
  6: ['Aguarde! Identificando os pacientes hipertensos...', 'Identificando hipertensos autorreferidos...',
      'Processando...', 'Verificando as aferições de pressão arterial...'],
  7: ['Aguarde! Identificando os diabéticos atendidos...', 'Aguarde! Identificando diabéticos autorreferidos...',
      'Processando...', 'Verificando exames de hemoglobina glicada solicitados...'],
};
const bands = { 4: [16, 28, 40], 5: [38, 66.5, 95], 6: [20, 35, 50], 7: [20, 35, 50] };
const patients = { 4: 'DENISE ARRUDA CAMARGO', 5: 'ALICE BRAGA TEIXEIRA', 6: 'ANTONIO CARLOS PRADO', 7: 'GERALDO LIMA FARIAS' };
const tabTitles = { 4: '4 - Cobertura de Citopatológico', 5: '5 - Cobertura de Polio/Penta', 6: '6 - Hipertensos X Aferição de PA',
                    7: '7 - Diabéticos X Hemoglobina Glic.' };
for (const n of [4, 5, 6, 7]) {
  await test(`a click on tile ${n} computes it with its steps and shows its tab`, async () => {
    await page.evaluate((s) => {
      window.__passos = [];
      const ler = () => {
        const t = document.querySelector(`${s} [data-name=lblProgresso]`)?.textContent;
        if (t && window.__passos[window.__passos.length - 1] !== t) window.__passos.push(t);
      };
      window.__observador?.disconnect();
      window.__observador = new MutationObserver(ler);
      window.__observador.observe(document.body, { subtree: true, childList: true, characterData: true });
    }, f);
    await compute(n);
    const seen = await page.evaluate(() => window.__passos);
    let at = -1;
    for (const step of steps[n]) {
      const i = seen.indexOf(step, at + 1);
      expect(i > at, `tile ${n} step "${step}" in order: ` + JSON.stringify(seen));
      at = i;
    }
    const t = await tile(n);
    const value = (name) => page.locator(`${f} [data-name=${name}] input`).inputValue();
    const [num, den] = [Number(await value(`edI${n}_Numerador`)), Number(await value(`edI${n}_Denominador`))];
    const pct = den ? (num / den) * 100 : 0;
    const [a, b, c] = bands[n];
    const colour = pct < a ? 'rgb(255, 0, 0)' : pct < b ? 'rgb(255, 255, 0)' : pct < c ? 'rgb(0, 128, 0)' : 'rgb(0, 0, 255)';
    expect(den > 0 && num > 0 && t.caption === pct.toFixed(2).replace('.', ','), `tile ${n} reads N/D: ${num}/${den} ` + JSON.stringify(t));
    expect(t.bg === colour, `tile ${n} colour: ` + JSON.stringify(t));
    const tabs = await page.$$eval(`${f} [data-name=pgcDetalhes] vaadin-tab`, (ts) =>
      ts.filter((x) => !x.hidden && x.offsetParent !== null).map((x) => [x.textContent.trim(), x.hasAttribute('selected')]));
    expect(tabs.some(([cap, sel]) => cap.startsWith(tabTitles[n]) && sel), `the tab of indicator ${n} in front: ` + JSON.stringify(tabs));
    const grid = `${f} [data-name=dbgI${n}_Mestre] .vel-cell`;
    await page.waitForFunction(([sel, nome]) => [...document.querySelectorAll(sel)].some((x) => x.textContent === nome),
      [grid, patients[n]], { timeout: 20000 }).catch(() => {});
    const names = await page.$$eval(grid, (cs) => cs.map((x) => x.textContent));
    expect(names.includes(patients[n]), `the rows of tab ${n}: ` + JSON.stringify(names.slice(0, 60)));
  });
}

await test('tile 2 is computed and the panel closes', async () => {
  await compute(2);
  // The maximised panel keeps its title bar with the caption and a close the user can press.
  const bar = await page.$eval(`${f} .vel-title`, (t) => {
    const r = t.getBoundingClientRect(), x = t.querySelector('.vel-close').getBoundingClientRect();
    return { text: t.querySelector('span').textContent, h: r.height, w: x.width, shown: t.checkVisibility() };
  });
  expect(bar.shown && bar.h >= 20 && bar.w >= 10 && bar.text === '.: Monitor de Indicadores - ESUS AB/APS',
    'title bar: ' + JSON.stringify(bar));
  await page.locator(`${f} .vel-title .vel-close`).click();
  await page.locator(f).waitFor({ state: 'detached' });
});

// The sheets of the demo's pregnancies are kept at ESF VILA NOVA.
const outra = await (await otherContext()).newPage();
outra.setDefaultTimeout(60000);
const caption = (n) => outra.$eval(`${f} [data-name=pnl${n}] > .vel-panel-cap`, (e) => e.textContent);
const visibleTabs = () =>
  outra.$$eval(`${f} [data-name=pgcDetalhes] vaadin-tab`, (ts) =>
    ts.filter((t) => !t.hidden && t.offsetParent !== null).map((t) => [t.textContent.trim(), t.hasAttribute('selected')]));
const band = (n) => outra.$eval(`${f} [data-name=lblI${n}_Cache]`, (e) => [e.textContent, e.offsetParent !== null]);
const loaded = async () => {
  await outra.waitForFunction((s) => {
    const tabs = [...document.querySelectorAll(`${s} [data-name=pgcDetalhes] vaadin-tab`)];
    return tabs.some((t) => t.hasAttribute('selected') && t.textContent.trim().startsWith('1 - Gestantes'));
  }, f);
  await settle(outra);
};

await test('opened again, the stored results of 1, 2 and 4 to 7 load with their bands and tab 1 in front', async () => {
  await outra.goto(url);
  await outra.locator('[data-name=frmEscolhe_Unidade] .vel-cell', { hasText: 'ESF VILA NOVA' }).first().dblclick();
  await outra.waitForFunction(() => document.querySelectorAll('[data-name=pmnTopo] vaadin-menu-bar-button').length > 0);
  await outra.locator('[data-name=pmnTopo] vaadin-menu-bar-button', { hasText: '04. ESUS' }).click();
  await outra.locator('vaadin-menu-bar-item', { hasText: '04.07. Monitor de Indicadores' }).click();
  await loaded();
  for (const n of [1, 2, 4, 5, 6, 7]) {
    const [text, shown] = await band(n).catch(() => ['', false]);
    expect(/^ {5}Indicador calculado em \d\d\/\d\d\/\d{4} \d\d:\d\d:\d\d$/.test(text), `band ${n}: ${text}`);
    if (n === 1) expect(shown, 'the band of tab 1 is shown');
    expect(/^\d+,\d\d$/.test(await caption(n)), `tile ${n}: ` + (await caption(n)));
  }
  expect((await caption(3)) === 'Calcular     ', 'tile 3: ' + (await caption(3)));
  const tabs = await visibleTabs();
  const starts = tabs.map(([t]) => t.slice(0, 4)).join();
  expect(starts === '1 - ,2 - ,4 - ,5 - ,6 - ,7 - ', 'tabs: ' + JSON.stringify(tabs));
});

await test('a period change shows the tiles to compute and coming back loads the stored results', async () => {
  const combo = outra.locator(`${f} [data-name=cbQuadrimestre]`);
  const period = await combo.locator('input').inputValue();
  const other = period.startsWith('Q1') ? 'Q2 - 01/05 até 31/08' : 'Q1 - 01/01 até 30/04';
  const choose = async (item) => {
    await combo.locator('input').click();
    await outra.locator('vaadin-combo-box-item', { hasText: item }).first().click();
    await settle(outra);
  };
  await choose(other);
  await outra.waitForFunction((s) => document.querySelector(`${s} [data-name=pnl1] > .vel-panel-cap`)?.textContent === 'Calcular     ', f);
  const tabs = await visibleTabs();
  expect(JSON.stringify(tabs) === JSON.stringify([['Introdução', true]]), 'tabs of the other period: ' + JSON.stringify(tabs));
  await choose(period);
  await loaded();
  expect(/^\d+,\d\d$/.test(await caption(1)), 'tile 1 again: ' + (await caption(1)));
});

// The downtown unit's pregnant women are listed too, but their sheets open only there.
await test('a double click on a sheet of the other unit refuses to open it', async () => {
  const mestre = `${f} [data-name=dbgI1_Mestre] .vel-cell`, det = `${f} [data-name=dbgI1_Detalhe] .vel-cell`;
  const choose = async (combo, item) => {
    await outra.locator(`${f} [data-name=${combo}]`).click();
    await outra.locator('vaadin-combo-box-item', { hasText: item }).first().click();
    await settle(outra);
  };
  await choose('cbI1_Filtro', 'Unidade Domicílio (Microárea)');
  await choose('cbI1_FIltro_Unidade', 'UBS CENTRO');
  await outra.locator(mestre, { hasText: 'YASMIN MOURA TAVARES' }).first().click();
  await settle(outra);
  await outra.waitForFunction((s) => document.querySelectorAll(s).length > 0, det);
  await outra.locator(det).first().dblclick();
  const said = await answerBoxes(outra, { max: 1 });
  expect(JSON.stringify(said) === '["Este atendimento pertence a outra unidade!"]', 'message: ' + JSON.stringify(said));
  expect((await outra.locator('[data-name=frmESUS_Atendimentos]').count()) === 0, 'the e-SUS form stays closed');
  await choose('cbI1_Filtro', 'Nenhum');
  await outra.locator(mestre).first().click();
  await settle(outra);
});

await test('a double click on a sheet of the detail opens it in the e-SUS form; closing shows the tile again', async () => {
  const det = `${f} [data-name=dbgI1_Detalhe] .vel-cell`;
  await outra.waitForFunction((s) => document.querySelectorAll(s).length > 0, det);
  await outra.locator(det).first().dblclick();
  // The demo's sheets were exported: the question first.
  const asked = await answerBoxes(outra, { button: 'btnSim', max: 1 });
  expect(asked.length === 0 || asked[0].endsWith('Deseja visualizar/alterar mesmo assim?'), 'question: ' + JSON.stringify(asked));
  const frm = outra.locator('[data-name=frmESUS_Atendimentos]');
  await frm.waitFor();
  await settle(outra);
  await frm.locator('.vel-close').first().click();
  await answerBoxes(outra, { button: 'btnSim' });
  await frm.waitFor({ state: 'detached' });
  await settle(outra);
  expect(/^\d+,\d\d$/.test(await caption(1)), 'tile 1 after the sheet: ' + (await caption(1)));
  await outra.waitForFunction((s) => document.querySelectorAll(s).length > 0, det);
});

await finish();
