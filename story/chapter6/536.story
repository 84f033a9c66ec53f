!chapter-end

@1 bar dusk | coffee
[wait 0.5] [music off fade]
[fade]
@2 | gal date neutral phone left y=-110 | ore neutral right | cafe_table
柱時計が、五つ鳴った。\n[ギャル]は、ひざの上のスマホを裏返し、\n立ちあがった。
@3 | gal date serious
gal: 五分、とっくに過ぎた。\nあのふたり、このあと川をひと回りして、\n暗くなったら、ビルに戻る。
@4 | gal date sad | close
gal: なんで知ってるかは、聞かないで。\n……ううん。あとで、ぜんぶ聞いて。
@5 | gal date sad left y=-110 | ore neutral right | cafe_table
ore: うん。けっこう、たまってるよ。\n犬の名前とか。
@6 | ore serious | close
ore: でも、先に[カノジョ]だ。\n順番を、もうまちがえたくない。
@7 | gal date neutral left y=-110 | ore evasive right y=-100 | cafe_table
かっこよく立ったつもりが、足がしびれていた。\n二時間も植木の裏にいれば、\n人は多少、根が生える。
[music 15 fade] [fade]
@9 | master closed hold memo
伝票には、金額のかわりに\n「当店は、何も見ておりません」とあった。\n裏に、千二百円とあった。
[fade]
@10 | gal date wry point
gal: 待った。座って、右足出して。\nテープ、もう死んでる。
@12 | tape_pouch
ore: 持ち歩いてるのか、それ。\nその小さいかばん、ほとんどテープじゃないか。
@13 | tape_wind
gal: これで最後のひと巻き。\n歩くぶんには、もつよ。\n走ったら、たぶん底ごといく。
@14 | ore wry | close
ore: 走る予定は、ないよ。\n……いつもより、ていねいだな。
@15 | gal date tender | close
gal: 最後だからね。\nいい靴だよ、これ。ボロいけど。\n身代わりで、八か月もがんばった。
@16 | gal date grin hip
gal: はい、できた。\n行こっか、相棒。
[fade]
@17 bar_front dusk | gal date away left | ore away right | wide
[effect SE_BELL_DOOR]
[fade]
@18 downtown dusk
[tap]
@20 | gal date walk smile left | ore walk neutral right | wide
gal: きょうさ。クレープ、おいしかったね。
@21 | ore smile walk
ore: パフェの話は、しないんだな。
@22 | gal date laugh walk
gal: 栗は、来年までいい。\n……楽しかった。変装、してよかった。
@23 | gal date tender left | ore tender right
ore: 似合ってるよ、その服。\n朝、言いそびれたけど。
@24 | gal date away | wide | petals ginkgo
「おっそ」と言って、彼女は先に立った。\nそれきり、ふたりとも黙って、\n足だけが、そろっていた。
[music off fade] [fade]
@26 sky dusk
[tap]
@27 back_street dusk
駅裏の路地の、入り口に着いた。\n月曜に、影を見た場所だ。\n街灯がひとつ、またたいて、\nそれから、ついた。
@28 | gal date away left | ore away right | wide
[tap]
@29 | lace_strap
[tap]
@30 back_street night | gal date sad | close
gal: ごめんね。\n何のことかは、すぐわかるから。\n先に、言っとく。
[tap]
[tap]
gal: ……ねえ、[俺]。
ore: 名前、知ってたんだ。\nボロくんで登録されてると思ってた。
[fade]
@31 | gal date serious left | ore neutral right
gal: その角を曲がったら、答えがある。\nいまなら帰れるよ。ウチは一生、言わない。\nあしたも、きのうの続きができる。
ore: きのうの続きか。\nオムライス食べて、映画見て。\n……悪くないんだよな、それも。
@32 | gal date worried | face
gal: うん。悪くないよ。\nだからさ、もし、それで――
@33 | ore serious | close | focus
ore: よくない。\n……ぜんぜん、よくないんだ。 [music 13]
@34 | gal date moved
gal: まだ、聞いてないし。\n……うん。つま先、ちゃんと前向いてる。
@35 | gal date neutral point | close | focus
gal: じゃあ、見てきな。\n[カノジョ]は――シロか、クロか。
