@1 apartment day | gal date sad pale left | ore surprised right
[wait 0.5] [music 11]
@2 | ore worried | close
ore: [ギャル]、顔色が悪い。\n座るか？　牛乳、まだあるけど。
@3 | gal date shock pale | close
gal: は……？　いま？\n彼女があれで出てきた、いま、ウチ？
@4 | gal date evasive cover pale
gal: パフェだよ。ただの、栗。\nいいから前、見てなって。
@5 | gal date sad left | ore serious right
ore: 前は、逃げないよ。行き先はひとつだ。\nでも、そっちは倒れそうに見える。
@6 | gal date moved | close
gal: ……そうやって、すぐ戻ってくるから、\n靴なくすんだよ。バカ。\n平気。立てる。
@7 | gal date tender left | ore tender right | wide
[gauge gal]
-> 525
