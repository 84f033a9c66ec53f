# Ending 5: spring, a Tuesday, nothing in particular.
!ending 5

@1 sky day | petals blossom
[wait 0.5] [music 29]
[fade]
@3 street day | petals blossom
結局、[ギャル]は一日遅れで発った。\nはがきは条約どおり、週に一枚。\nお正月は大雪で、帰りそこねた。
@4 workshop day | gal cry work fists | close | flashback
gal: 『親方がこわい。牛がでかい。\n指、絆創膏だらけ。\n[カノジョ]のこと笑って、ごめん』
@5 workshop day | gal grin work peace | close | flashback
gal: 『初めて一足、最後までできた。\n桜のころ、持って帰る。\n首と足、洗って待ってな』
@6 bar_front day | kano smile healed left | ore smile right handmade | wide | petals blossom
そして、桜のころになった。\n卒業式と入社式のあいだの、\n名前のついていない午後だ。
@7 bar day | ore smile phone | bar_counter
ore: 三時に、同じ場所で、か。\n同じ文なのに、宛先が合ってると\nこんなに平和なんだな。
@8 bar day | kano pout chin healed | bar_counter
kano: いま、三時四分。\n……ドアを見たの、わたしが十九回で、\n[俺]くんが十六回。
@9 bar day | kano fluster healed left | ore laugh right | bar_counter
ore: 勝ち負けがあるんだ、それ。\nあ、いまので二十回。
@10 bar day | new_shoes worn wandering
俺の靴は、四か月で少ししわが寄った。\n言いたいことを言うたびに、\nかかとは、まっすぐ減っていく。
@11 bar day | ore tender | close
ore: ……来た。\nこの足音は、占わなくてもわかる。
@12 bar day | coffee
[fade]
@13 bar_front day | petals blossom
[tap]
@14 bar_front day | gal away | wide | petals blossom
[tap]
@15 bar day | kano surprised healed left | ore surprised right | bar_counter
[effect SE_BELL_DOOR] [fade]
@16 bar day | gal shy gift | wide
[tap]
@17 burst | gal laugh gift | close
gal: ただいまーっ！\nはい[カノジョ]、ウチの第一号！\n足の速い女に、ぴったりのやつ！ [shake 3 0.5]
@18 bar day | kano moved clasp healed | close
kano: ……軽い。縫い目が、まっすぐ。くやしい。\nはい、五円。ずっと握ってたから、\nあったかいけど。
@19 bar day | gal shy left | ore surprised right | bar_counter
gal: まいど。……で、こっちは、ウチから。\n一年ぶん、遅れたけど。
@20 bar day | five_yen counter
カウンターに、五円玉が置かれた。\nさんざん握られて、ぴかぴかだった。
@21 bar day | ore tender | close
ore: いいのか？\n払ったら、離れられなくなるんだろ。
@22 bar day | gal tender | close
gal: いいの。もう、どこも痛くないし。\nどこ行っても、ここに帰ってくる。\nあんたらふたりとも、覚悟しな。
@23 bar day | kano smile healed left | ore think drink | gal smile right | bar_counter
ore: たしかに、受け取りました。\nじゃあ、乾杯しよう。きょうは、ええと、\n千百二十七日目の……ただの火曜日か。
ore: ……うん。それがいい。\nグラス、持って。
@24 bar day | kano laugh drink healed left | ore laugh drink | gal laugh drink right | bar_counter
gal: せーの。\n――なんでもない日に！ [effect SE_KANPAI]
@25 bar day | master tender | close
[tap]
@26 bar day | cocktail
[music off fade] [fade]
@27 sky morning | petals blossom
[tap]
@28 street morning | petals blossom
[music 26 fade]
@29 still19
[tap]
次の朝も、三人で歩いた。\n歩幅はばらばらで、よく道に迷う。\nポケットには、もう何も入っていない。
@30 sky day | kano laugh healed left | ore smile | gal wink peace right | petals blossom
千の祝日。千の平日。\nどちらなのかは、見る人が決めていい。\n――俺たちの、ミルフェリア。
