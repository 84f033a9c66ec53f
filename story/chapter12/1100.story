# The thousandth day. Up to the empty stool, 1200 tells the same evening.

@1 sky dusk | petals ginkgo
[loading]
[wait 0.5] [music off]
[tap]
@2 ore_room dusk
[music 1 fade] [fade]
[tap]
@3 ore_room dusk | ore neutral phone party
十一月二十三日。月曜日で、祝日。\n今夜は先生の古希の祝いだと、\n部長から招集がかかった。
@4 ore_room dusk | ore think chin party | close
ore: 『正装のこと』、か。\n上は、なんとかなったけど……。
@5 genkan dusk his | old_sneaker broken
あれから一か月、\n靴を買うのは、かたく禁じられている。\n理由は忘れた。忘れたことになっている。
@6 genkan dusk his | ore wry shrug party
ore: スーツに、ベランダのサンダル。\n先生、七十年の人生で\nいちばん驚くんじゃないか。
@7 genkan dusk his open | ore away party sandals | wide
ドアを開けると、冬の匂いがした。\nあの夜から、ちょうど三十回寝た。 [effect SE_DOOR_OPEN]
ore: ……三十回？\nなんだっけ。誰かが言ってたような。
@8 street dusk | ore think walk party sandals | wide
[effect SE_DOOR_CLOSE] [music off fade] [fade]
@9 bar_front night
[tap]
@10 bar_front night | ore away party sandals | wide
[effect SE_BELL_DOOR] [music 14 fade] [fade]
@11 black
[tap]
@12 bar night | dim | ore doubt shadow party
店の中は、明かりが落ちていた。\n棚の瓶だけが、ぼんやり光っている。\nなのに、二十人ぶんくらいの\n息を止めている気配がする。
@13 black | ore worried party | close
ore: あのー……。\n散歩同好会で、予約した者ですが。
@15 black | kano smile party | close
kano: つかまえた。\nこちらへどうぞ。七歩、まっすぐ。 [effect SE_CATCH]
ore: [カノジョ]？　停電？\n先生は、もう来てるのか？
@16 black | kano wink party | face
kano: 先生はね、まだ六十九歳なの。\n古希は、来年。
@17 black | mame shock run shadow | speed
暗がりを、誰かが走っていった。\n何かにぶつかり、「痛っ、サプ……」\nと言いかけて、踏まれた。 [effect SE_DASH0]
@18 black | ore doubt party | close
ore: いま、マメの声がした。
@19 black | kano evasive party | close
kano: 気のせいだよ。ほんとだよ？
@20 black | ore wry right party x=60 | kano laugh reach to-arm left party
ore: わざと言ってるだろ、それ。
腕につかまった手が、汗ばんでいる。\n笑っているくせに、\n俺より緊張しているのだ。
@21 black | kano tender clasp party
kano: ねえ、[俺]くん。\n九百七十に、三十を足すと？
@22 black | ore surprised party | face
ore: そりゃ、千……。\n……千？
@23 park day winter | kano shy casual scarf healed left | ore shy casual scarf right | wide | flashback
おととしの、二月二十八日。\n一年ちかく迷って、やっと言えた日。\nあれを一日目とすると、\nきょうは―― [music off fade]
@24 black | master closed wave
[effect SE_FINGER] [music off]
@25 bar night party | master smile | close
マスター: 当店は、何も見ておりませんが――\n千日目、おめでとうございます。
@26 bar night party | kano laugh wave party | wide | petals blossom
[music 25]
@27 bar night party | buchou laugh wave left | ritsu smile | mame laugh peace right | petals blossom
[tap]
@28 bar night party | gonda cry fists | tilt
ゴンダ: おれは、けさ聞かされた！\n秘密を守った九時間、地獄だったぞ！\n判決、おめでとう！　以上！
@29 bar night party | sensei laugh left | buchou laugh fists right
クラッカーが鳴る。部長が吠える。\n先生は「古希のふりも楽しかった」と、\nひたいの眼鏡を探している。
@30 bar night party | ore moved party | close
ore: 忘れる練習は、してきたのに……。\nこっちは、ほんとに知らなかった。
@31 izakaya night | ritsu neutral left | kano smile casual | buchou smile right | flashback
月曜の居酒屋も、土曜のこの店も。\n俺が疑って歩いた場所は、\nぜんぶ今夜につながっていた。
[fade]
@32 bar night party | kano shy gift party
kano: 縫い終わったの、けさの五時。\n針で刺したのは、百と六回。\n……開けてみて。
@33 bar night party | torn_gift
包み紙は、角がぴしりとそろっていた。\nそっとはがすつもりが、\n指がふるえて、盛大にやぶけた。
[fade]
@34 bar night party | ore surprised party | close | focus
[effect SE_KUSHA]
@35 still18
[tap]
栗色の革に、\nミント色のひも。\n縫い目は、ところどころ迷子になって、\nそれでも、ちゃんと一周していた。
@36 bar night party | open_box shoehorn
あの金曜の紙袋からは、真鍮の靴べら。\n札の文字は、「祝・1000日」。\nゼロが三つ。二回、数えた。
@37 bar night party | new_shoes single heel-in wandering
かかとを落とすと、しゅっ、と\n空気の抜ける音がした。\n足が、家に帰ったような音だった。
@38 bar night party | gal tender party | close
gal: ……ぴったりじゃん。\nウチが測ったんだから、当然だし。
@39 bar night party | ore laugh party | close
ore: どこも当たらない。どこも余らない。\nこれは……誰にも貸せないな。
@40 bar night party | kano smirk chin party
kano: 泣いてる人がいたら、どうするの？
@41 bar night party | kano laugh left party | ore serious right party
ore: おぶって帰る。\nそれで、その晩のうちに君に話す。
@42 bar night party | ore tender party | close
ore: それから、これ。五円玉が二枚。\n一枚は、この靴のぶん。\nもう一枚は、二月からのつけ。
@43 bar night party | kano moved clasp party | close
kano: ……覚えてたんだ。\nはい、たしかに。これでもう、\nどこにも行っちゃだめだからね。
@44 bar night party | kano moved left party | ore shy party | gal laugh clasp right party
拍手が起きた。\nつま先を押して確かめていた[ギャル]も、\n立ちあがって、いちばん大きく叩いた。
@45 bar night party | gal smile party | face | think
その笑顔が、少しだけ、\nサイズの合わない靴に見えた。\n……照明のせいだろう。
@46 bar night party | ritsu smirk left | buchou grin point right
リツが自供した。\n「私だよ、アリバイはぜんぶ」。\n部長が試し歩きを命じ、\n店内を八周させられた。
@47 bar night party | quiet_steps
ore: 聞いて。ほら、歩いても鳴らない！\n靴って、こんなに静かなのか！
@48 bar night party | kano fluster wave party
kano: あ、そこの段差、気をつけて！\n傷がついたら、わたし泣くよ！
@49 bar night party | kano moved left party | ore laugh right party
kano: ……もう泣いてるけど。\nいいの。きょうのぶんは、\n数えないことにしたから。
[music 14 fade] [fade]
@52 bar night party | gonda closed point left | sensei smile drink right
九時をまわって、宴はほどけてきた。\nゴンダは椅子を相手に弁論し、\n先生は語源の話を三周している。
@53 bar night party | ore smile drink party | bar_counter
ore: そうだ、[ギャル]にもお礼を言わないと。\n半分は、あいつの靴みたいなものだし。
@54 bar night party | kano worried party | close
kano: ……うん。\nさっきまで、そこにいたのにね。
@55 bar night party | counter_end
カウンターの、いちばん端。\n椅子が、きちんと戻してあった。\nグラスの層は、\nひとつも崩れていない。
@56 bar night party | ore think party | close
ore: 帰ったのか。何も言わずに。
@57 bar night party | dim | ore closed party | close | think
バイトかもしれない。疲れたのかも。\n理由なら、いくらでも思いつく。\n主役が抜けるわけにもいかないし――
@58 bar night party | ore surprised right party x=50 | kano shy reach to-arm left party | bar_counter
あした、お礼を送ろう。\nそう決めたとき、そでを引かれた。
kano: ね。このお店の名前、知ってる？\n千の祝日とも、千の平日とも読めるの。
@59 bar night party | kano tender chin party | close
kano: [俺]くんの千日は、どっちだった？
@60 bar night party | ore think chin party | close
ore: ミルフィ……ミルフェリア、か。\nうーん。迷子になった日。オムライスの日。\nなんにもしないで、雨を見てた日。
@61 bar night party | ore tender party | close
ore: だめだ。見分けがつかない。\nよく見たら、どの日にも君がいる。
@62 bar night party | kano fluster cover party | close
kano: ……いまの、百点。\nあ、点はつけない主義なんだけど。
@63 bar night party | kano tender party | face
kano: [俺]くん。\n好きだよ。
@64 bar night party | kano shy left party | ore moved right party | bar_counter
ore: ……うん。俺も。\nうしろに何もつかないって、いいな。
@65 bar night party | cocktail | dream
[effect SE_KANPAI]
@66 bar night party | kano laugh drink party | close
kano: あしたは千一日目。ただの火曜日。\nどこまで歩こうか。
@67 bar night party | kano laugh drink left party | ore laugh drink right party | bar_counter
どこまでも、と答えた。\nなにしろ、いい靴なのだ。
@68 bar_front night
[fade]
-> 1101
